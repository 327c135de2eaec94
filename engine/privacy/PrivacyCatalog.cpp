/*
 * Maps the raw service names of permission rows to shown categories and detail lines. Two constant
 * arrays hold the untranslated knowledge; the first call that needs them turns them into one
 * Tables object with localised text and lookup maps, which then stays unchanged and is shared by
 * all callers. A lookup strips the prefix, finds the service row by its short name, then the
 * category by the id in that row, and falls back to the catch-all category when either step fails.
 * The hiding and version checks work on the short name alone and do not touch those tables.
 */
#include "engine/privacy/PrivacyCatalog.h"

#include <sys/utsname.h>

#include <cstdlib>
#include <unordered_map>

#include "engine/core/Localization.h"
#include "engine/core/ValueHash.h"

namespace lumora::engine::PrivacyCatalog {
namespace {

// Source form of a category. The title is a localisation key until makeCategory looks it up, and
// the views point at string literals, so they stay valid for the whole run. Orders go up in tens,
// which leaves room to insert a category without renumbering. The rows are copied in the order
// written and not sorted here, so a new row has to be placed where its order belongs.
struct CategoryRow {
    std::string_view id;
    std::string_view title;
    std::string_view symbol;
    std::string_view anchor;
    int order;
};

// "Bluetooth" is the one title that is not looked up.
constexpr CategoryRow categoryRows[] = {
    {"contacts", Localization::key("Контакты"), "person.crop.circle.fill", "Privacy_Contacts", 10},
    {"calendars", Localization::key("Календари"), "calendar", "Privacy_Calendars", 20},
    {"reminders", Localization::key("Напоминания"), "checklist", "Privacy_Reminders", 30},
    {"photos", Localization::key("Фото"), "photo.on.rectangle", "Privacy_Photos", 40},
    {"bluetooth", "Bluetooth", "dot.radiowaves.left.and.right", "Privacy_Bluetooth", 50},
    {"microphone", Localization::key("Микрофон"), "mic.fill", "Privacy_Microphone", 60},
    {"speech", Localization::key("Распознавание речи"), "waveform", "Privacy_SpeechRecognition",
     70},
    {"camera", Localization::key("Камера"), "camera.fill", "Privacy_Camera", 80},
    {"home", Localization::key("Дом"), "house.fill", "Privacy_HomeKit", 90},
    {"media", Localization::key("Медиа и музыка"), "music.note", "Privacy_Media", 100},
    {"filesAndFolders", Localization::key("Файлы и папки"), "folder.fill",
     "Privacy_FilesAndFolders", 110},
    {"fullDiskAccess", Localization::key("Полный доступ к диску"), "internaldrive.fill",
     "Privacy_AllFiles", 120},
    {"focus", Localization::key("Фокусирование"), "moon.fill", "Privacy_Focus", 130},
    {"accessibility", Localization::key("Универсальный доступ"), "accessibility",
     "Privacy_Accessibility", 140},
    {"inputMonitoring", Localization::key("Мониторинг ввода"), "keyboard", "Privacy_ListenEvent",
     150},
    {"screenRecording", Localization::key("Запись экрана и системного аудио"), "record.circle",
     "Privacy_ScreenCapture", 160},
    {"passkeys", Localization::key("Доступ к ключам входа для браузеров"), "person.badge.key.fill",
     "Privacy_PasskeyAccess", 170},
    {"automation", Localization::key("Автоматизация"), "gearshape.2.fill", "Privacy_Automation",
     180},
    {"appManagement", Localization::key("Управление приложениями"), "app.badge.checkmark",
     "Privacy_AppBundles", 190},
    {"developerTools", Localization::key("Инструменты разработчика"), "hammer.fill",
     "Privacy_DevTools", 200},
    {"remoteDesktop", Localization::key("Удалённый рабочий стол"), "display",
     "Privacy_RemoteDesktop", 210},
    {"appData", Localization::key("Данные других программ"), "square.stack.3d.up.fill",
     "Privacy_AppData", 220},
    {"sysAdmin", Localization::key("Администрирование системы"), "lock.shield.fill", "Privacy",
     230},
    {"tracking", Localization::key("Отслеживание"), "hand.raised.fill", "Privacy_Advertising", 240},
};

// The category must equal the id of a CategoryRow; a misspelt one compiles, but its service then
// lands in the catch-all category as unknown.
struct ServiceRow {
    std::string_view shortName;
    std::string_view category;
    std::string_view detail;  // empty: none
};

// Several services may share a category, and the detail tells them apart: "Photos" and "PhotosAdd"
// both lead to "photos", but only the second carries a line of its own. Short names must be
// unique, since the map built from these rows keeps the first of two equal ones. They are matched
// with letter case respected.
constexpr ServiceRow serviceRows[] = {
    {"AddressBook", "contacts", ""},
    {"Calendar", "calendars", ""},
    {"Reminders", "reminders", ""},
    {"Photos", "photos", ""},
    {"PhotosAdd", "photos", Localization::key("Только добавление")},
    {"BluetoothAlways", "bluetooth", ""},
    {"Microphone", "microphone", ""},
    {"SpeechRecognition", "speech", ""},
    {"Camera", "camera", ""},
    {"Willow", "home", ""},
    {"MediaLibrary", "media", ""},
    {"SystemPolicyDesktopFolder", "filesAndFolders", Localization::key("Папка «Рабочий стол»")},
    {"SystemPolicyDocumentsFolder", "filesAndFolders", Localization::key("Папка «Документы»")},
    {"SystemPolicyDownloadsFolder", "filesAndFolders", Localization::key("Папка «Загрузки»")},
    {"SystemPolicyRemovableVolumes", "filesAndFolders", Localization::key("Съёмные носители")},
    {"SystemPolicyNetworkVolumes", "filesAndFolders", Localization::key("Сетевые тома")},
    {"FileProviderDomain", "filesAndFolders", Localization::key("Файлы в облачных хранилищах")},
    {"SystemPolicyAllFiles", "fullDiskAccess", ""},
    {"EndpointSecurityClient", "fullDiskAccess", Localization::key("Клиент Endpoint Security")},
    {"FocusStatus", "focus", ""},
    {"Accessibility", "accessibility", ""},
    {"PostEvent", "accessibility", Localization::key("Управление клавиатурой и мышью")},
    {"ListenEvent", "inputMonitoring", ""},
    {"ScreenCapture", "screenRecording", ""},
    {"AudioCapture", "screenRecording", Localization::key("Только системное аудио")},
    {"WebBrowserPublicKeyCredential", "passkeys", ""},
    {"AppleEvents", "automation", ""},
    {"SystemPolicyAppBundles", "appManagement", ""},
    {"DeveloperTool", "developerTools", ""},
    {"RemoteDesktop", "remoteDesktop", ""},
    {"SystemPolicyAppData", "appData", ""},
    {"SystemPolicySysAdminFiles", "sysAdmin", ""},
    {"UserTracking", "tracking", ""},
};

// Bluetooth's title is passed through as it stands because it is no key of the localisation table;
// every other title is looked up.
PrivacyCategory makeCategory(const CategoryRow& row) {
    std::string title =
        row.id == "bluetooth" ? std::string(row.title) : Localization::text(row.title);
    return {std::string(row.id), std::move(title), std::string(row.symbol), std::string(row.anchor),
            row.order};
}

// The maps point into this object's own vector: categoryByID holds addresses of its elements, and
// its keys are views of their id strings. A copy would keep pointing into the original, so the
// object is built in place and handed out by reference only.
struct Tables {
    std::vector<PrivacyCategory> categories;
    PrivacyCategory location;
    std::unordered_map<std::string_view, const PrivacyCategory*> categoryByID;
    std::unordered_map<std::string_view, std::pair<std::string_view, std::optional<std::string>>>
        serviceByShortName;  // category id, detail

    Tables() {
        for (const CategoryRow& row : categoryRows) categories.push_back(makeCategory(row));
        // Has to be the last one added, because other() returns the back of the vector.
        categories.push_back(makeCategory(
            {"other", Localization::key("Другое"), "questionmark.app.dashed", "Privacy", 1000}));
        // Kept out of the vector and of categoryByID, so no service lookup can yield it.
        location = makeCategory({"location", Localization::key("Службы геолокации"),
                                 "location.fill", "Privacy_LocationServices", 0});
        // Runs only after the last push_back: a later one could reallocate the vector and leave
        // these addresses and key views dangling.
        for (const PrivacyCategory& category : categories)
            categoryByID.emplace(category.id, &category);
        for (const ServiceRow& row : serviceRows) {
            std::optional<std::string> detail;
            // An empty detail stays nullopt instead of becoming an empty string, so callers can
            // test for its presence.
            if (!row.detail.empty()) detail = Localization::text(row.detail);
            serviceByShortName.emplace(row.shortName, std::make_pair(row.category, detail));
        }
    }
};

// Made once, on the first use from any thread.
const Tables& tables() {
    // Never destroyed: a read left running at exit may still ask.
    static const auto& made = *new const Tables();
    return made;
}

}  // namespace

const std::vector<PrivacyCategory>& categories() {
    return tables().categories;
}

// The reference, like those from categories() and other(), stays valid until the process ends.
const PrivacyCategory& location() {
    return tables().location;
}

const PrivacyCategory& other() {
    return tables().categories.back();
}

int systemMajor() {
    static const int major = [] {
        utsname name{};
        // atoi stops at the first character that is not a digit, so a release of "6.8.0-generic"
        // gives 6. A failed uname gives 0, which is lower than any real major version.
        return ::uname(&name) == 0 ? std::atoi(name.release) : 0;
    }();
    return major;
}

std::string shortName(std::string_view service) {
    // "kTCCServiceCamera" becomes "Camera", while the bare prefix "kTCCService" comes back whole,
    // so stripping never produces an empty name.
    if (service.starts_with(servicePrefix) && service.size() > servicePrefix.size())
        return std::string(service.substr(servicePrefix.size()));
    return std::string(service);
}

// Only names with the prefix are looked up: "kTCCServiceCamera" gives the camera category with
// isKnown true, whereas plain "Camera" goes to the fallback although its short name is in the
// table. The id keeps the name as passed in either way.
PrivacyService service(std::string_view name) {
    const Tables& made = tables();
    if (name.starts_with(servicePrefix)) {
        std::string shortened = shortName(name);
        auto row = made.serviceByShortName.find(shortened);
        if (row != made.serviceByShortName.end()) {
            auto category = made.categoryByID.find(row->second.first);
            // A service row without a matching category falls through to the unknown result below
            // instead of dereferencing end().
            if (category != made.categoryByID.end())
                return {std::string(name), *category->second, row->second.second, true};
        }
    }
    // The detail is the full name with its prefix, so that unknown services sharing the catch-all
    // category can still be told apart in the list.
    return {std::string(name), other(), std::string(name), false};
}

bool isHidden(std::string_view service) {
    // The comparison is on the whole short name and respects letter case.
    std::string shortened = shortName(service);
    return shortened == "Liverpool" || shortened == "Ubiquity" || shortened == "ShareKit";
}

bool exists(std::string_view service, int macOSMajor) {
    // The first major version of each service that needs one; none does in this release.
    // Never destroyed: a read left running at exit may still ask.
    static const auto& firstVersions = *new const std::unordered_map<std::string, int>();
    auto found = firstVersions.find(shortName(service));
    // A service without an entry counts as present on every version. An entry of 14 would make
    // major version 13 false and 14 true, so the bound is inclusive.
    return found == firstVersions.end() || macOSMajor >= found->second;
}

}  // namespace lumora::engine::PrivacyCatalog

namespace lumora::engine {

std::string PrivacyService::shortName() const {
    return PrivacyCatalog::shortName(id);
}

}  // namespace lumora::engine

std::size_t std::hash<lumora::engine::PrivacyService>::operator()(
    const lumora::engine::PrivacyService& service) const noexcept {
    std::size_t seed = 0;
    lumora::engine::hashCombine(seed, service.id);
    lumora::engine::hashCombine(seed, service.category);
    // A missing detail hashes like an empty one although the two compare unequal; that costs at
    // most a collision, since equal values still hash alike.
    lumora::engine::hashCombine(seed, service.detail.value_or(std::string()));
    lumora::engine::hashCombine(seed, service.isKnown);
    return seed;
}
