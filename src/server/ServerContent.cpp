/*
 * Keeps the zones and notices of a new store as constant tables, writes them through prepared
 * inserts, and words the mails that carry a code. `seedContent` opens no transaction of its own,
 * so the rows stand or fall with the one that its caller holds, and the tables must already exist.
 * `mailText` touches no store: it builds its text from its arguments alone, in one of two
 * languages and for one of two purposes.
 */
#include "server/ServerContent.h"

#include "common/Text.h"
#include "server/Database.h"

namespace palace {
namespace {

// The views point at string literals, which live as long as the program; `seedContent` copies them
// into strings to bind them.
struct ZoneSeed {
    int number;
    std::string_view english;
    std::string_view chinese;
    // Stored as it stands and later cast to `ZoneStatus`, so these numbers have to agree with that
    // enum.
    int status;  // 1 open, 2 busy, 3 closed
    bool isNew;
};

// A number is the primary key of its row, and roles and visits refer to it, so none may occur
// twice.
constexpr ZoneSeed zones[] = {
    {1, "First Snow", "初雪迎春", 2, false},     {2, "Crabapples", "海棠依旧", 2, false},
    {3, "Plum Shadows", "梅影横斜", 1, false},   {4, "Orchid Heart", "兰心蕙质", 1, false},
    {5, "Bamboo Dew", "竹露清响", 1, false},     {6, "Late Asters", "菊残犹傲", 1, false},
    {7, "Lotus Breeze", "荷风送香", 1, false},   {8, "Osmanthus", "桂子飘香", 1, false},
    {9, "Apricot Rain", "杏花微雨", 1, false},   {10, "Peach Glow", "桃夭灼灼", 1, false},
    {11, "Hibiscus", "芙蓉帐暖", 1, false},      {12, "Zither Years", "锦瑟华年", 2, false},
    {13, "Phoenix Perch", "凤栖梧桐", 2, true},  {14, "West Tower Moon", "月满西楼", 1, true},
    {15, "Glass Lanterns", "琉璃灯影", 3, true},
};

struct NoticeSeed {
    std::string_view titleEnglish, titleChinese;
    std::string_view bodyEnglish, bodyChinese;
    std::string_view signatureEnglish, signatureChinese;
    // Year first, then month and day in two digits: the notices are sorted by this text, and only
    // so does the order of text match that of time.
    std::string_view date;
};

// The order matters when two dates are equal: SQLite numbers the rows 1, 2, 3 as they are
// inserted, and the earlier one is then shown first.
constexpr NoticeSeed notices[] = {
    {"The Winter Lantern Festival", "冬夜灯会",
     "From the first snow until the lanterns burn low, the palace holds its winter festival. Each evening the "
     "Imperial Kitchen sends warm wine to every courtyard, and the ladies who light a lantern at the lake shore "
     "may ask the moon for one wish.\n\nLog in each day of the festival to receive a lantern of your own. Three "
     "lanterns may be traded at the Palace Store for a hairpin of white jade.",
     "自初雪之日起，至灯火阑珊之时，宫中举办冬夜灯会。每晚御膳房向各宫送去温酒，于湖畔点灯的小主可向明月许下一愿。"
     "\n\n灯会期间每日登录，即可领取花灯一盏。集齐三盏花灯，可于宫中商城换取白玉发簪一支。",
     "The Office of Palace Ceremonies", "内务府礼仪司", "2026-12-24"},
    {"Zone West Tower Moon opens", "新服「月满西楼」开启",
     "A new wing of the palace has been swept and aired, and its gates stand open. Those who enter West Tower Moon "
     "in its first seven days will find a set of spring finery waiting in their chambers.\n\nThe zone "
     "Glass Lanterns is being made ready and will open soon.",
     "宫中新辟一处殿宇，洒扫已毕，宫门大开。开服七日内进入「月满西楼」的小主，将在寝殿中收到一套春日华服。"
     "\n\n新服「琉璃灯影」正在筹备，不日开启。",
     "The Office of Palace Ceremonies", "内务府礼仪司", "2026-12-20"},
    {"On keeping your account safe", "账号安全须知",
     "No servant of the palace will ever ask for your password. Bind a mailbox to your account in the user "
     "centre, so that a forgotten password can be reset.\n\nBefore you move to a new device, issue an inherit code "
     "and keep it somewhere safe: only the code issued last can be used.",
     "宫中任何人都不会向你索要密码。请在用户中心为账号绑定邮箱，以便忘记密码时重置。\n\n更换设备之前，请发行继承码并妥"
     "善"
     "保管：只有最新发行的继承码才能使用。",
     "The Guard of the Inner Gate", "内廷侍卫处", "2026-12-01"},
};

}  // namespace

void seedContent(Database& database) {
    // Prepared once and bound anew for each row.
    Statement zone =
        database.prepare("INSERT INTO zones(number, name_en, name_zh, status, is_new) VALUES(?1, ?2, ?3, ?4, ?5)");
    for (const ZoneSeed& seed : zones)
        zone.bind({std::int64_t(seed.number), std::string(seed.english), std::string(seed.chinese),
                   std::int64_t(seed.status), std::int64_t(seed.isNew)})
            .run();

    // `place` is left out, so that SQLite assigns it.
    Statement notice = database.prepare(
        "INSERT INTO notices(title_en, title_zh, body_en, body_zh, signature_en, signature_zh, date) "
        "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    for (const NoticeSeed& seed : notices)
        notice
            .bind({std::string(seed.titleEnglish), std::string(seed.titleChinese), std::string(seed.bodyEnglish),
                   std::string(seed.bodyChinese), std::string(seed.signatureEnglish),
                   std::string(seed.signatureChinese), std::string(seed.date)})
            .run();
}

// Both versions start with the receiver and the subject, then a blank line, then the body. The ten
// minutes are written out in the words, while the expiry comes from `mailCodeSeconds`, so the two
// have to be changed together.
std::string mailText(Language language, std::string_view purpose, std::string_view email, std::string_view account,
                     std::string_view code) {
    // Every purpose but "bind" gets the words for a reset.
    const bool bind = purpose == "bind";
    if (language == Language::Chinese)
        return concat("收件人：", email, "\n主题：", bind ? "绑定邮箱的验证码" : "重置密码的验证码", "\n\n", account,
                      "，你好：\n\n", bind ? "你正在为账号绑定此邮箱。" : "你正在重置账号的密码。", "验证码是 ", code,
                      "，十分钟内有效，只能使用一次。\n\n如果这不是你本人的操作，请忽略此邮件。\n");
    return concat("To: ", email,
                  "\nSubject: ", bind ? "Your code to bind this mailbox" : "Your code to reset your password",
                  "\n\nDear ", account, ",\n\n",
                  bind ? "You are binding this mailbox to your account." : "You are resetting your account's password.",
                  " Your code is ", code,
                  ". It works once, within ten minutes.\n\nIf you did not ask for it, you may ignore this mail.\n");
}

}  // namespace palace
