// The storage browser end to end, as a user drives it in test mode: an offscreen window shows the
// section's view over an application model whose sandbox is a generated Mac-like home, listed and
// measured by the engine's real disk browser. The test opens Documents, sorts by name from the
// header, selects a measured folder and a file, removes them with Ctrl+Delete and the confirm
// panel, and holds the sandbox (and a folder beside it) against what was chosen; then goes into
// a folder and back, shows hidden files and switches to large rows. Then folders changed from
// outside and read again, each row read back against its own entry. A picture of each state is
// saved under the build folder's screens/.
#include <sys/stat.h>
#include <QQuickItem>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "DiskWindow.h"
#include "app/sections/storage/DiskRowPieces.h"
#include "app/sections/storage/DiskSection.h"
#include "app/sections/storage/StorageRows.h"
#include "support/MacTree.h"
#include "support/SectionViewFixture.h"

namespace lumora::app::testing {
namespace {

namespace fs = std::filesystem;
using lumora::testing::MacTree;

class StorageSectionView : public SectionViewFixture<DiskWindow> {
  protected:
    // Items listed under the names a stick written on Windows holds, longer than the test's
    // own file system takes: 251 kanji and ".pdf", 255 characters and 757 bytes, one kanji of
    // its own for each of the items "long-lumora-e2e-0.pdf" to "-2.pdf".
    static constexpr std::string_view longNamePrefix = "long-lumora-e2e-";
    static std::string longName(const std::string& listed) {
        const char* kanji[] = {"漢", "字", "書"};
        const std::size_t index = static_cast<std::size_t>(listed[longNamePrefix.size()] - '0');
        std::string name;
        for (int i = 0; i < 251; ++i) name += kanji[index % 3];
        return name + ".pdf";
    }

    StorageSectionView() {
        mac.file(MacTree::home, "Documents/Projects-lumora-e2e/plan.txt", 40'000)
            .file(MacTree::home, "Documents/Projects-lumora-e2e/notes/a.txt", 9'000)
            .file(MacTree::home, "Documents/report-lumora-e2e.pdf", 120'000)
            .file(MacTree::home, "Documents/Keep-lumora-e2e/letter.txt", 5'000)
            .file(MacTree::home, "Documents/.hidden-lumora-e2e", 1'000)
            .file(MacTree::home, "Documents/budget-lumora-e2e.csv", 3'000);

        ShellEnvironment env = environment(
            [](const std::string&, const std::string&, bool) { return engine::AppInventory(); });
        env.mountedVolumes = listedVolumes([] {
            engine::Volume startup;
            startup.url = "/";
            startup.name = "Macintosh HD";
            startup.totalBytes = 500'000'000'000;
            startup.availableBytes = 200'000'000'000;
            startup.isStartup = true;
            startup.isInternal = true;
            return std::vector<engine::Volume>{startup};
        });
        env.sections[AppSection::disk] = [](AppModel& app) {
            DiskServices services = DiskServices::system();
            services.list = [list = services.list](const std::string& folder) {
                std::vector<engine::DiskEntry> entries = list(folder);
                for (engine::DiskEntry& entry : entries)
                    if (entry.name.starts_with(longNamePrefix)) entry.name = longName(entry.name);
                return entries;
            };
            return std::make_unique<DiskModel>(app, std::move(services));
        };
        app = std::make_unique<AppModel>(databaseOfVersion("2024.1"), std::move(env));
        app->setOtherRemoval(engine::RemovalMode::trash);
        model = diskModel(*app);
    }
    ~StorageSectionView() override {
        window.reset();
        if (model) model->stopMeasuring();
    }

    void show() { open(*model, diskSectionBody); }
    void click(const QString& objectName, Qt::KeyboardModifiers modifiers = {}) {
        QQuickItem* item = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (item = window->find(objectName)) != nullptr; }))
            << objectName.toStdString();
        const QPointF middle(item->width() / 2, item->height() / 2);
        QTest::mouseClick(window->window(), Qt::LeftButton, modifiers,
                          item->mapToScene(middle).toPoint());
        // What the click changed is laid out and any panel it opened is fully up.
        EXPECT_TRUE(window->waitUntilStill());
    }
    // Runs the event loop, moving the clock on, until `done` holds.
    bool waitUntil(const std::function<bool()>& done) {
        return DiskWindow::waitUntil([&] {
            clock->advance(0.05);
            return done();
        });
    }
    bool settled() {
        return waitUntil([&] {
            return !model->loading() && !model->measuring() && !window->find("disk.measuring");
        });
    }
    QString summary() {
        QQuickItem* item = window->find("disk.summary");
        return item ? item->property("text").toString() : QString();
    }

    DiskModel* model = nullptr;
};

TEST_F(StorageSectionView, SortSelectRemoveThenBackHiddenAndLargeRows) {
    show();
    ASSERT_TRUE(settled());
    save("1-home");

    click("disk.place.documents");
    ASSERT_TRUE(waitUntil([&] { return model->folder() == home("Documents"); }));
    ASSERT_TRUE(settled());
    EXPECT_EQ(model->title(model->folder()), "Documents");

    // Largest first by default; the name header sorts A to Z.
    click("disk.header.0");
    EXPECT_EQ(model->sort(), (engine::DiskSort{engine::DiskSort::Key::name, true}));
    save("2-documents-by-name");

    const std::string folder = home("Documents/Projects-lumora-e2e");
    const std::string file = home("Documents/report-lumora-e2e.pdf");
    click("disk.row.Projects-lumora-e2e");
    click("disk.row.report-lumora-e2e.pdf", Qt::ControlModifier);
    EXPECT_EQ(model->tableSelection(), (DiskModel::Selection{folder, file}));
    // The bar rises over a few frames after the selection.
    ASSERT_TRUE(waitUntil([&] { return window->find("disk.selectionBar"); }));
    save("3-selected");

    const QString summaryBefore = summary();
    const int itemsBefore = model->itemCount();
    const auto before = snapshot(outer);
    const auto trashBefore = snapshot(realTrash());
    QTest::keyClick(window->window(), Qt::Key_Delete, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return model->confirming(); }));
    save("4-confirm");
    click("confirm.ok");
    ASSERT_TRUE(waitUntil([&] { return !fs::exists(folder) && !fs::exists(file); }));
    ASSERT_TRUE(waitUntil([&] { return model->itemCount() == itemsBefore - 2; }));
    ASSERT_TRUE(settled());

    // Exactly the two items are gone, in the sandbox and outside it.
    auto expected = before;
    for (auto it = expected.begin(); it != expected.end();)
        it = it->first == folder || it->first.starts_with(folder + "/") || it->first == file
                 ? expected.erase(it)
                 : std::next(it);
    // Test mode deletes: nothing appears anywhere, the user's own Trash included.
    EXPECT_EQ(snapshot(outer), expected);
    EXPECT_EQ(snapshot(realTrash()), trashBefore);
    EXPECT_NE(summary(), summaryBefore);
    // Its row may still be sliding out when the model has settled.
    EXPECT_TRUE(waitUntil([&] { return !window->find("disk.row.report-lumora-e2e.pdf"); }));
    save("5-removed");

    // Into a folder and back: the folder we came from is selected.
    const std::string keep = home("Documents/Keep-lumora-e2e");
    QQuickItem* row = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (row = window->find("disk.row.Keep-lumora-e2e")); }));
    QTest::mouseDClick(window->window(), Qt::LeftButton, {},
                       row->mapToScene({row->width() / 2, row->height() / 2}).toPoint());
    ASSERT_TRUE(waitUntil([&] { return model->folder() == keep; }));
    ASSERT_TRUE(settled());
    click("disk.back");
    ASSERT_TRUE(waitUntil([&] { return model->folder() == home("Documents"); }));
    ASSERT_TRUE(settled());
    EXPECT_EQ(model->selection(), (DiskModel::Selection{keep}));

    EXPECT_FALSE(window->find("disk.row..hidden-lumora-e2e"));
    click("disk.hidden");
    EXPECT_TRUE(app->diskShowsHidden());
    ASSERT_TRUE(waitUntil([&] { return window->find("disk.row..hidden-lumora-e2e"); }));
    save("6-hidden-shown");
    // Its shortcut flips it back, with the click cue.
    sound->cues.clear();
    QTest::keyClick(window->window(), Qt::Key_Period, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(app->diskShowsHidden());
    EXPECT_EQ(sound->cues, std::vector<SoundCue>{SoundCue::click});
    ASSERT_TRUE(waitUntil([&] { return !window->find("disk.row..hidden-lumora-e2e"); }));

    EXPECT_FALSE(window->find("disk.sort"));
    click("disk.view.large");
    EXPECT_TRUE(app->diskLargeRows());
    ASSERT_TRUE(waitUntil([&] { return window->find("disk.sort"); }));
    save("7-large-rows");
}

// An item changed outside the program after its folder was listed, a file replaced by a folder of
// its name holding files or by another file, is not what was chosen: nothing is removed, the
// toast counts it apart with no mark of something done, and the folder is listed again, showing
// the item as it is now.
TEST_F(StorageSectionView, AnItemReplacedSinceItWasListedIsLeftAndCountedApart) {
    show();
    ASSERT_TRUE(settled());
    model->open(home("Documents"));
    ASSERT_TRUE(waitUntil([&] { return model->folder() == home("Documents"); }));
    const std::string item = home("Documents/c-lumora-e2e.dat");
    for (bool byFolder : {true, false}) {
        SCOPED_TRACE(byFolder ? "by a folder" : "by another file");
        mac.file(MacTree::home, "Documents/c-lumora-e2e.dat", 40'000);
        model->refresh();
        ASSERT_TRUE(waitUntil([&] {
            const engine::DiskEntry* e = model->entry(item);
            return e && e->kind == engine::DiskEntry::Kind::file;
        }));
        ASSERT_TRUE(settled());
        if (byFolder) {
            fs::remove(item);
            mac.file(MacTree::home, "Documents/c-lumora-e2e.dat/inside.bin", 40'000);
        } else {
            mac.file(MacTree::home, "Documents/other-lumora-e2e.dat", 4'000);
            fs::rename(home("Documents/other-lumora-e2e.dat"), item);
        }
        const auto before = snapshot(outer);
        model->setSelection({item});
        model->requestDeletion({item});
        ASSERT_TRUE(model->confirming());
        const std::string toastBefore = app->toast() ? app->toast()->id : "";
        model->deleteItems();
        ASSERT_TRUE(waitUntil([&] { return app->toast() && app->toast()->id != toastBefore; }));
        EXPECT_EQ(app->toast()->text, "Изменилось после составления списка: 1");
        // Nothing was removed: no mark of something done.
        EXPECT_EQ(app->toast()->kind, ToastKind::information);
        EXPECT_EQ(snapshot(outer), before);
        ASSERT_TRUE(waitUntil([&] {
            const engine::DiskEntry* e = model->entry(item);
            return e && e->listed == platform::ItemIdentity::at(item);
        }));
        EXPECT_EQ(model->entry(item)->kind,
                  byFolder ? engine::DiskEntry::Kind::folder : engine::DiskEntry::Kind::file);
        // What is there now is not what the user chose.
        EXPECT_TRUE(model->selection().empty());
        ASSERT_TRUE(settled());
        fs::remove_all(item);
    }
}

// A folder of 20 entries shown by name, changed from outside, then Refresh: the change reaches
// the view run by run, and afterwards every row shows its own entry (the entry at the row's
// path: its name, size and date), each entry once, in the table and in large rows. Sizes and
// dates differ from entry to entry, so a row showing another entry's cannot pass.
TEST_F(StorageSectionView, EveryRowShowsItsOwnEntryAfterItsFolderChangedOutside) {
    // Entry k of the folder: a file of k × 10 000 bytes changed on day k, the tenth a folder.
    auto nameOf = [](int k) {
        static const char* const kinds[] = {".txt", ".pdf", ".png", ".zip"};
        const std::string name = (k < 10 ? "f0" : "f") + std::to_string(k);
        return k == 10 ? name : name + kinds[(k - 1) % 4];
    };
    auto put = [&](const std::string& relative, std::size_t size, int day) {
        const std::int64_t at = 1'600'000'000 + std::int64_t(day) * 86'400;
        mac.file(MacTree::home, relative, size).times(MacTree::home, relative, at, at);
    };
    auto fill = [&](const std::string& folder) {
        for (int k = 1; k <= 20; ++k) {
            if (k == 10)
                put(folder + "/" + nameOf(k) + "/inside.bin", 3'333, k);
            else
                put(folder + "/" + nameOf(k), std::size_t(k) * 10'000, k);
        }
    };
    struct Change {
        const char* name;
        std::function<void(const std::string& folder)> make;
    };
    // Each entry created lies before rows whose place by name moves (what is deleted or renamed
    // lies after it): those rows take new values while the created one is not yet shown.
    const std::vector<Change> changes{
        {"one created", [&](const std::string& f) { put(f + "/f06b.txt", 215'000, 40); }},
        {"two created far apart",
         [&](const std::string& f) {
             put(f + "/f02b.pdf", 225'000, 41);
             put(f + "/f18b.png", 235'000, 42);
         }},
        {"one deleted and one created",
         [&](const std::string& f) {
             fs::remove(home(f + "/" + nameOf(15)));
             put(f + "/f04b.txt", 245'000, 43);
         }},
        {"a size changed and one created",
         [&](const std::string& f) {
             put(f + "/" + nameOf(8), 255'000, 44);
             put(f + "/f12b.zip", 265'000, 45);
         }},
        {"a rename",
         [&](const std::string& f) {
             fs::rename(home(f + "/" + nameOf(16)), home(f + "/f03b.zip"));
         }},
        {"a subfolder grown and one file created",
         [&](const std::string& f) {
             put(f + "/" + nameOf(10) + "/more.bin", 77'777, 46);
             put(f + "/f13b.pdf", 275'000, 47);
         }},
    };
    auto folderOf = [](bool large, std::size_t change) {
        return std::string(large ? "Rows-large-" : "Rows-table-") + std::to_string(change + 1);
    };
    for (bool large : {false, true})
        for (std::size_t c = 0; c < changes.size(); ++c) fill(folderOf(large, c));

    model->setSort({engine::DiskSort::Key::name, true});
    show();
    // Tall enough that every row of either presentation has its delegate.
    window->window()->setHeight(1800);
    ASSERT_TRUE(settled());

    // The shown rows against the entries on disk, or empty when they match.
    auto rowsShown = [&](const std::string& folder, bool large) -> std::string {
        QQuickItem* list = window->find("disk.table");
        if (!list) return "no rows shown";
        if (!QString(list->parentItem()->metaObject()->className())
                 .startsWith(large ? "DiskLargeList" : "DiskTable"))
            return "the other presentation shown";
        std::vector<std::string> onDisk{".."}, shown;
        for (const fs::directory_entry& e : fs::directory_iterator(folder))
            onDisk.push_back(e.path().filename().string());
        std::string wrong;
        int others = 0;
        const int count = list->property("count").toInt();
        for (int i = 0; i < count; ++i) {
            QQuickItem* item = nullptr;
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item),
                                      Q_ARG(int, i));
            if (!item) return "row " + std::to_string(i) + " has no delegate";
            const std::string path = item->property("path").toString().toStdString();
            const auto look = item->property("pieces").value<DiskRowLook>();
            shown.push_back(look.name.toStdString());
            engine::DiskRow own{engine::DiskEntry::parentLink(), std::nullopt};
            if (path != own.entry.path) {
                auto found = std::find_if(
                    model->rows().begin(), model->rows().end(),
                    [&](const engine::DiskRow& row) { return row.entry.path == path; });
                if (found == model->rows().end()) return path + " is no row of the model";
                own = *found;
                struct stat onDiskNow {};
                if (own.entry.kind == engine::DiskEntry::Kind::file &&
                    (::lstat(path.c_str(), &onDiskNow) != 0 ||
                     own.entry.size != std::int64_t(onDiskNow.st_blocks) * 512))
                    return path + " is listed with another size than it takes";
            }
            const QString name = storage::rowName(own);
            if (look.name != name || look.sizeText != storage::rowSizeText(own) ||
                look.dateText != storage::rowDateText(own) ||
                look.secondLine != storage::rowSecondLine(own))
                ++others, wrong += "\n row " + std::to_string(i) + " of " + name.toStdString() +
                                   " shows " + look.name.toStdString() + ", " +
                                   look.sizeText.toStdString() + ", " + look.dateText.toStdString();
        }
        std::sort(onDisk.begin(), onDisk.end());
        std::sort(shown.begin(), shown.end());
        if (shown != onDisk) wrong += "\n the names shown are not the entries, each once";
        if (others > 0)
            wrong = std::to_string(others) + " of " + std::to_string(count) +
                    " rows show another entry's" + wrong;
        return wrong;
    };

    for (bool large : {false, true}) {
        app->setDiskLargeRows(large);
        for (std::size_t c = 0; c < changes.size(); ++c) {
            const std::string relative = folderOf(large, c), folder = home(relative);
            SCOPED_TRACE(relative + ": " + changes[c].name);
            model->open(folder);
            ASSERT_TRUE(waitUntil([&] { return model->folder() == folder; }));
            ASSERT_TRUE(settled());
            ASSERT_TRUE(window->waitUntilEased());
            const std::string before = rowsShown(folder, large);
            ASSERT_TRUE(before.empty()) << before;

            changes[c].make(relative);
            std::set<std::string> onDisk;
            for (const fs::directory_entry& e : fs::directory_iterator(folder))
                onDisk.insert(e.path().string());
            click("disk.refresh");
            ASSERT_TRUE(waitUntil([&] {
                std::set<std::string> listed;
                for (const engine::DiskRow& row : model->rows()) listed.insert(row.entry.path);
                return listed == onDisk;
            }));
            ASSERT_TRUE(settled());
            ASSERT_TRUE(waitUntil([&] {
                QQuickItem* list = window->find("disk.table");
                return list && list->property("count").toInt() == model->tableRowsModel().count();
            }));
            ASSERT_TRUE(window->waitUntilEased());
            const std::string after = rowsShown(folder, large);
            EXPECT_TRUE(after.empty()) << after;
            save(QString::fromStdString("rows-after-" + relative));
        }
    }
}

// Three items named as long as a stick holds, asked about at the window's smallest size: the
// confirm card lies inside the window, its top and its buttons with it.
TEST_F(StorageSectionView, TheConfirmCardOfThreeLongNamesFitsTheSmallestWindow) {
    DiskModel::Selection three;
    for (int i = 0; i < 3; ++i) {
        const std::string relative =
            "Documents/" + std::string(longNamePrefix) + std::to_string(i) + ".pdf";
        mac.file(MacTree::home, relative, 2'000);
        three.insert(home(relative));
    }
    open(*model, diskSectionBody, 1040);
    window->window()->resize(1040, 680);
    ASSERT_TRUE(settled());
    click("disk.place.documents");
    ASSERT_TRUE(waitUntil([&] { return model->folder() == home("Documents"); }));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(waitUntil([&] { return model->canDelete(three); }));
    model->requestDeletion(three);
    ASSERT_TRUE(waitUntil([&] { return model->confirming(); }));
    ASSERT_TRUE(window->waitUntilStill());
    save("6-confirm-long-names");

    const QRectF inside(0, 0, 1040, 680);
    ASSERT_EQ(QRectF(QPointF(), window->window()->size()), inside);
    QQuickItem* overlay = window->find("confirm.overlay");
    ASSERT_TRUE(overlay);
    EXPECT_GE(overlay->property("cardTop").toDouble(), 0);
    EXPECT_LE(overlay->property("cardBottom").toDouble(), inside.height());
    for (const char* name : {"confirm.title", "confirm.message", "confirm.cancel", "confirm.ok"}) {
        QQuickItem* item = window->find(name);
        ASSERT_TRUE(item) << name;
        const QRectF shown = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        EXPECT_TRUE(inside.contains(shown))
            << name << " at " << shown.y() << " to " << shown.bottom();
    }
    model->cancelConfirm();
}

}  // namespace
}  // namespace lumora::app::testing
