#include "app/Client.h"

namespace palace {

Client::Client(Platform platform, const ClientOptions& options)
    : tables_(ContentFolder(options.locations.content), options.language),
      screens_(std::move(platform), tables_.folder(), options.locations.packedArt, options.language) {}

void Client::start() {
    screens_.openView("LoginView");
}

}  // namespace palace
