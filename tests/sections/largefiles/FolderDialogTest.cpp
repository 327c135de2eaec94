// The folder chooser on a desktop without a native one: Qt's own dialog must load (it needs the
// folder list module) and open in the picker's start folder, or "Выбрать папку…" does nothing.
#include <gtest/gtest.h>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

#include <memory>

#include "app/kit/theme/UiSetup.h"
#include "app/shell/desktop/FolderPicker.h"
#include "support/TempTree.h"

namespace lumora::app::testing {
namespace {

TEST(FolderDialogView, OpensInTheStartFolderWithTheAcceptLabel) {
    lumora::testing::TempTree tree;
    tree.folder("home/Movies");
    FolderDialogPicker picker(tree.path("home"));
    QQmlEngine engine;
    setUpInterface(engine);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Lumora.Ui\nFolderDialog {}", QUrl());
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    std::unique_ptr<QObject> view(component.createWithInitialProperties(
        {{"picker", QVariant::fromValue<QObject*>(&picker)}}));
    ASSERT_TRUE(view);
    QObject* dialog = nullptr;
    for (QObject* child : view->children())
        if (child->property("acceptLabel").isValid()) dialog = child;
    ASSERT_TRUE(dialog);

    picker.pick({QStringLiteral("Искать здесь"), false}, [](std::optional<QList<QUrl>>) {});
    QTRY_VERIFY_WITH_TIMEOUT(dialog->property("visible").toBool(), 2000);
    EXPECT_EQ(dialog->property("acceptLabel").toString(), QStringLiteral("Искать здесь"));
    EXPECT_EQ(dialog->property("currentFolder").toUrl(),
              QUrl::fromLocalFile(QString::fromStdString(tree.path("home"))));
}

}  // namespace
}  // namespace lumora::app::testing
