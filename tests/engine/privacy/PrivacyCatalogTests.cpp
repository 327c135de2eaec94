/*
 * Pins the privacy catalog's fixed tables and its name lookups against literal copies. Categories
 * are compared as one whole list, while services are looked up one by one under their full
 * `kTCCService` names. The short names gathered on the way are then matched with the reset policy,
 * which ties the two tables together. Further tests cover names the catalog does not know, prefix
 * handling and hidden services.
 */
#include "engine/privacy/PrivacyCatalog.h"

#include <gtest/gtest.h>

#include <set>

#include "helper-protocol/TCCResetPolicy.h"

namespace lumora::engine {
namespace {

// The whole list is compared at once, so adding, moving or rewording a category means changing
// this copy too. The last number rises in tens from 10 to 240 and then jumps to 1000, which keeps
// `other` at the end.
TEST(PrivacyCatalogTest, CategoriesInListOrder) {
    const std::vector<PrivacyCategory> expected = {
        {"contacts", "Контакты", "person.crop.circle.fill", "Privacy_Contacts", 10},
        {"calendars", "Календари", "calendar", "Privacy_Calendars", 20},
        {"reminders", "Напоминания", "checklist", "Privacy_Reminders", 30},
        {"photos", "Фото", "photo.on.rectangle", "Privacy_Photos", 40},
        {"bluetooth", "Bluetooth", "dot.radiowaves.left.and.right", "Privacy_Bluetooth", 50},
        {"microphone", "Микрофон", "mic.fill", "Privacy_Microphone", 60},
        {"speech", "Распознавание речи", "waveform", "Privacy_SpeechRecognition", 70},
        {"camera", "Камера", "camera.fill", "Privacy_Camera", 80},
        {"home", "Дом", "house.fill", "Privacy_HomeKit", 90},
        {"media", "Медиа и музыка", "music.note", "Privacy_Media", 100},
        {"filesAndFolders", "Файлы и папки", "folder.fill", "Privacy_FilesAndFolders", 110},
        {"fullDiskAccess", "Полный доступ к диску", "internaldrive.fill", "Privacy_AllFiles", 120},
        {"focus", "Фокусирование", "moon.fill", "Privacy_Focus", 130},
        {"accessibility", "Универсальный доступ", "accessibility", "Privacy_Accessibility", 140},
        {"inputMonitoring", "Мониторинг ввода", "keyboard", "Privacy_ListenEvent", 150},
        {"screenRecording", "Запись экрана и системного аудио", "record.circle",
         "Privacy_ScreenCapture", 160},
        {"passkeys", "Доступ к ключам входа для браузеров", "person.badge.key.fill",
         "Privacy_PasskeyAccess", 170},
        {"automation", "Автоматизация", "gearshape.2.fill", "Privacy_Automation", 180},
        {"appManagement", "Управление приложениями", "app.badge.checkmark", "Privacy_AppBundles",
         190},
        {"developerTools", "Инструменты разработчика", "hammer.fill", "Privacy_DevTools", 200},
        {"remoteDesktop", "Удалённый рабочий стол", "display", "Privacy_RemoteDesktop", 210},
        {"appData", "Данные других программ", "square.stack.3d.up.fill", "Privacy_AppData", 220},
        {"sysAdmin", "Администрирование системы", "lock.shield.fill", "Privacy", 230},
        {"tracking", "Отслеживание", "hand.raised.fill", "Privacy_Advertising", 240},
        {"other", "Другое", "questionmark.app.dashed", "Privacy", 1000},
    };
    EXPECT_EQ(PrivacyCatalog::categories(), expected);
    // The fallback category is also an ordinary member of the list, in last place.
    EXPECT_EQ(PrivacyCatalog::other(), expected.back());
    // Location has no row in the list above, so it can be reached only through its own accessor.
    // The extra parentheses keep the commas inside the braces from being read as macro arguments.
    EXPECT_EQ(PrivacyCatalog::location(),
              (PrivacyCategory{"location", "Службы геолокации", "location.fill",
                               "Privacy_LocationServices", 0}));
}

TEST(PrivacyCatalogTest, SettingsLinksEndInTheAnchor) {
    // Index 22 is the 23rd row. The assertion on the id stops the test if the list shifts, before
    // the links of some other category are compared.
    const PrivacyCategory& sysAdmin = PrivacyCatalog::categories()[22];
    ASSERT_EQ(sysAdmin.id, "sysAdmin");
    // Two links are expected, not three: the last two literals have no comma between them and join
    // into one string. Both links end in the same anchor after the question mark.
    EXPECT_EQ(sysAdmin.settingsURLs(),
              (std::vector<std::string>{
                  "x-apple.systempreferences:com.apple.preference.security?Privacy",
                  "x-apple.systempreferences:com.apple.settings.PrivacySecurity.extension?"
                  "Privacy"}));
    // `other` has the same bare anchor as `sysAdmin`, so its second link ends the same way.
    EXPECT_TRUE(PrivacyCatalog::other().settingsURLs()[1].ends_with("?Privacy"));
}

TEST(PrivacyCatalogTest, ServiceTable) {
    struct Row {
        const char* shortName;
        const char* category;
        // Tells apart services that share a category: Photos has none, while PhotosAdd in the same
        // category has one. Each `filesAndFolders` row carries a detail.
        std::optional<std::string> detail;
    };
    const std::vector<Row> rows = {
        {"AddressBook", "contacts", {}},
        {"Calendar", "calendars", {}},
        {"Reminders", "reminders", {}},
        {"Photos", "photos", {}},
        {"PhotosAdd", "photos", "Только добавление"},
        {"BluetoothAlways", "bluetooth", {}},
        {"Microphone", "microphone", {}},
        {"SpeechRecognition", "speech", {}},
        {"Camera", "camera", {}},
        {"Willow", "home", {}},
        {"MediaLibrary", "media", {}},
        {"SystemPolicyDesktopFolder", "filesAndFolders", "Папка «Рабочий стол»"},
        {"SystemPolicyDocumentsFolder", "filesAndFolders", "Папка «Документы»"},
        {"SystemPolicyDownloadsFolder", "filesAndFolders", "Папка «Загрузки»"},
        {"SystemPolicyRemovableVolumes", "filesAndFolders", "Съёмные носители"},
        {"SystemPolicyNetworkVolumes", "filesAndFolders", "Сетевые тома"},
        {"FileProviderDomain", "filesAndFolders", "Файлы в облачных хранилищах"},
        {"SystemPolicyAllFiles", "fullDiskAccess", {}},
        {"EndpointSecurityClient", "fullDiskAccess", "Клиент Endpoint Security"},
        {"FocusStatus", "focus", {}},
        {"Accessibility", "accessibility", {}},
        {"PostEvent", "accessibility", "Управление клавиатурой и мышью"},
        {"ListenEvent", "inputMonitoring", {}},
        {"ScreenCapture", "screenRecording", {}},
        {"AudioCapture", "screenRecording", "Только системное аудио"},
        {"WebBrowserPublicKeyCredential", "passkeys", {}},
        {"AppleEvents", "automation", {}},
        {"SystemPolicyAppBundles", "appManagement", {}},
        {"DeveloperTool", "developerTools", {}},
        {"RemoteDesktop", "remoteDesktop", {}},
        {"SystemPolicyAppData", "appData", {}},
        {"SystemPolicySysAdminFiles", "sysAdmin", {}},
        {"UserTracking", "tracking", {}},
    };
    // The views point at the string literals in `rows`, so they stay valid after the loop. Views
    // into the local `name` would dangle after each pass.
    std::set<std::string_view> names;
    for (const Row& row : rows) {
        // The table stores short names, so AddressBook is looked up as kTCCServiceAddressBook;
        // `shortName()` must then give the short form back.
        std::string name = std::string("kTCCService") + row.shortName;
        PrivacyService service = PrivacyCatalog::service(name);
        EXPECT_EQ(service.id, name);
        EXPECT_EQ(service.category.id, row.category) << name;
        EXPECT_EQ(service.detail, row.detail) << name;
        EXPECT_TRUE(service.isKnown) << name;
        EXPECT_EQ(service.shortName(), row.shortName);
        names.insert(row.shortName);
    }
    // Exactly the services the reset policy accepts.
    const auto& policy = helper_protocol::TCCResetPolicy::services();
    // Sets ignore order but fail on a name missing from either side, so a new service needs a row
    // here and a place in the policy.
    EXPECT_EQ(names, std::set<std::string_view>(policy.begin(), policy.end()));
}

TEST(PrivacyCatalogTest, UnknownNamesFallIntoOtherWithTheirNameAsDetail) {
    // Two prefixed names without a row, a known short name without its prefix, and the prefix
    // alone. "Camera" shows that the lookup needs the full name.
    for (const char* name :
         {"kTCCServiceLiverpool", "kTCCServiceFooBar", "Camera", "kTCCService"}) {
        PrivacyService service = PrivacyCatalog::service(name);
        EXPECT_EQ(service.category, PrivacyCatalog::other()) << name;
        // The detail is the name exactly as passed in, prefix included, so kTCCServiceFooBar is
        // not cut to FooBar.
        EXPECT_EQ(service.detail, name);
        EXPECT_FALSE(service.isKnown) << name;
    }
}

TEST(PrivacyCatalogTest, ShortNamesHiddenServicesAndVersions) {
    // Stripping the prefix here would leave an empty name, so the prefix on its own comes back
    // unchanged, as does a name that never had it.
    EXPECT_EQ(PrivacyCatalog::shortName("kTCCService"), "kTCCService");
    EXPECT_EQ(PrivacyCatalog::shortName("kTCCServiceCamera"), "Camera");
    EXPECT_EQ(PrivacyCatalog::shortName("Camera"), "Camera");
    // Hidden names match with or without the prefix, as the two forms of Ubiquity show.
    for (const char* hidden :
         {"Ubiquity", "kTCCServiceUbiquity", "kTCCServiceLiverpool", "kTCCServiceShareKit"})
        EXPECT_TRUE(PrivacyCatalog::isHidden(hidden)) << hidden;
    // The match is case-sensitive: `ubiquity` in lower case is not hidden.
    for (const char* shown : {"kTCCService", "kTCCServiceCamera", "kTCCServiceubiquity"})
        EXPECT_FALSE(PrivacyCatalog::isHidden(shown)) << shown;
    EXPECT_TRUE(PrivacyCatalog::exists("kTCCServiceCamera", 10));
    // A name the catalog does not know counts as existing even for 0, so missing knowledge does
    // not make a service disappear.
    EXPECT_TRUE(PrivacyCatalog::exists("kTCCServiceFooBar", 0));
}

}  // namespace
}  // namespace lumora::engine
