// The whole client short of its loop: it builds the services and hands them to the screens. `main` feeds it a display's
// events; a test feeds it its own.
#pragma once

#include "app/Locations.h"
#include "common/table/TableStore.h"
#include "component/Screens.h"

namespace palace {

struct ClientOptions {
    Language language = Language::English;
    Locations locations = Locations::ofThisBuild();
};

class Client {
public:
    /// Opens no window yet.
    Client(Platform platform, const ClientOptions& options);

    /// Opens the first screen of the player's road.
    void start();

    Screens& screens() { return screens_; }
    TableStore& tables() { return tables_; }

private:
    TableStore tables_;
    Screens screens_;  // Last, so that the windows go before the services that they use.
};

}  // namespace palace
