// Choosing folders through the desktop portal, answered by a portal standing on a private bus:
// the OpenFile call's options (the start folder among them), the chosen URIs in the portal's order,
// a cancel, and the kit's chooser in its place when no portal answers or there is no bus at all.
#include <gtest/gtest.h>

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QSignalSpy>
#include <QTest>

#include "PrivateBus.h"
#include "app/shell/desktop/PortalFolderPicker.h"
#include "app/shell/runtime/Dispatcher.h"

namespace {

using namespace lumora::app;
using lumora::app::testing::PrivateBus;
using Answer = std::optional<QList<QUrl>>;

// A file chooser portal: it keeps each OpenFile call's options and answers with the request
// object the caller expects; the test then sends that object's Response.
class FakePortal : public QDBusVirtualObject {
  public:
    // Takes only the OpenFile call. False for anything else leaves the message to QtDBus, which
    // answers the caller with an error.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.interface() != "org.freedesktop.portal.FileChooser" ||
            message.member() != "OpenFile")
            return false;
        titles << message.arguments().value(1).toString();
        // The options arrive still marshalled, as a QDBusArgument, so they need qdbus_cast to
        // become a map. They are appended before the path below is built, which reads the token
        // from the last entry.
        options << qdbus_cast<QVariantMap>(message.arguments().value(2));
        // A unique bus name such as ":1.42" becomes "1_42": the colon is dropped and dots, which
        // an object path may not hold, turn into underscores.
        QString sender = message.service().mid(1).replace('.', '_');
        // The caller can work out the same path from its own bus name and token, so it can listen
        // for the Response before the call is answered.
        request = "/org/freedesktop/portal/desktop/request/" + sender + "/" +
                  options.back().value("handle_token").toString();
        connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(request))));
        return true;
    }
    QString introspect(const QString&) const override { return {}; }
    // Needs an earlier OpenFile call, since the path is empty until then. Code 0 means the user
    // chose, 1 that the user cancelled.
    void respond(QDBusConnection& bus, uint code, const QStringList& uris) {
        QDBusMessage signal =
            QDBusMessage::createSignal(request, "org.freedesktop.portal.Request", "Response");
        signal << code << QVariantMap{{"uris", uris}};
        bus.send(signal);
    }
    QStringList titles;
    QList<QVariantMap> options;
    // Holds the latest call's path only, so respond() always answers the newest request.
    QString request;
};

class PortalFolderPickerTest : public PrivateBus {
  protected:
    void SetUp() override {
        PrivateBus::SetUp();
        // A skip or a failed assertion in the base SetUp returns from that function only. Without
        // this check the connection would be tried with no daemon behind it.
        if (IsSkipped() || HasFatalFailure()) return;
        portalBus = connect("picker.portal");
        ASSERT_TRUE(portalBus.isConnected());
    }
    void servePortal() {
        // The object is registered before the name, so a caller that finds the name also finds the
        // object behind it.
        ASSERT_TRUE(portalBus.registerVirtualObject("/org/freedesktop/portal/desktop", &portal));
        ASSERT_TRUE(portalBus.registerService("org.freedesktop.portal.Desktop"));
    }
    // QDBusConnection has no default constructor. This unconnected one stands in until SetUp
    // assigns the real one.
    QDBusConnection portalBus{QString()};
    FakePortal portal;
    QtDispatcher dispatcher;
};

TEST_F(PortalFolderPickerTest, SeveralFoldersComeInThePortalsOrderAndACancelIsNone) {
    servePortal();
    PortalFolderPicker picker(dispatcher, connect("picker.client"), "/srv/sandbox/home");
    QSignalSpy dialogs(&picker, &FolderDialogPicker::requested);
    std::vector<Answer> answers;
    picker.pick({"Исключить", true}, [&](Answer a) { answers.push_back(a); });
    // The call travels over the bus, so the event loop must run until the portal has seen it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !portal.options.isEmpty(); }, 30'000));
    const QVariantMap options = portal.options[0];
    EXPECT_EQ(options.value("accept_label"), "Исключить");
    EXPECT_EQ(options.value("directory"), true);
    EXPECT_EQ(options.value("multiple"), true);
    EXPECT_EQ(options.value("modal"), true);
    // The path goes as bytes with a closing zero: 17 characters and the zero make 18. Without the
    // explicit length QByteArray would stop before the zero and the comparison would miss it.
    EXPECT_EQ(options.value("current_folder").toByteArray(), QByteArray("/srv/sandbox/home\0", 18));
    QTest::qWait(100);  // the call's reply reaches the picker
    portal.respond(portalBus, 0,
                   {"file:///home/u/My%20Music", "file:///srv/data/", "file:///home/u/%D0%94"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.empty(); }, 30'000));
    ASSERT_TRUE(answers[0]);
    // The percent codes are decoded: %20 is a space and %D0%94 the two UTF-8 bytes of one Cyrillic
    // letter. The slash ending the second folder is kept.
    EXPECT_EQ(*answers[0],
              (QList<QUrl>{QUrl::fromLocalFile("/home/u/My Music"),
                           QUrl::fromLocalFile("/srv/data/"), QUrl::fromLocalFile("/home/u/Д")}));
    EXPECT_EQ(dialogs.count(), 0);

    // One folder for a request that wants one; then a cancel.
    picker.pick({"Искать здесь", false}, [&](Answer a) { answers.push_back(a); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return portal.options.size() == 2; }, 30'000));
    EXPECT_EQ(portal.options[1].value("multiple"), false);
    QTest::qWait(100);
    portal.respond(portalBus, 1, {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.size() == 2; }, 30'000));
    // A cancel comes as no value, not as an empty list.
    EXPECT_FALSE(answers[1]);
    QTest::qWait(100);
    EXPECT_EQ(answers.size(), 2u);  // each request is answered once
}

TEST_F(PortalFolderPickerTest, WithoutAPortalQtsDialogChoosesOneFolder) {
    // The bus works, but servePortal() is not called, so the fake does not take the portal's name
    // and the picker has to fall back.
    PortalFolderPicker picker(dispatcher, connect("picker.client"));
    QSignalSpy dialogs(&picker, &FolderDialogPicker::requested);
    std::vector<Answer> answers;
    picker.pick({"Исключить", true}, [&](Answer a) { answers.push_back(a); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogs.count() == 1; }, 30'000));
    EXPECT_EQ(dialogs[0][0], "Исключить");
    // Asking for the dialog does not answer the request; that waits for chosen() or cancelled().
    EXPECT_TRUE(answers.empty());
    picker.chosen(QUrl::fromLocalFile("/srv/data"));
    ASSERT_EQ(answers.size(), 1u);
    // The request allowed several folders, yet the dialog's single one still comes as a list, with
    // one entry.
    EXPECT_EQ(answers[0], QList<QUrl>{QUrl::fromLocalFile("/srv/data")});
}

TEST(PortalFolderPicker, WithoutABusTheDialogOpensAtOnceAndANewRequestEndsTheOpenOne) {
    QtDispatcher dispatcher;
    // Nothing listens at this path, so the connection is never made. The picker can see that
    // without waiting, which is why the dialog count is checked right after pick() with no event
    // loop run.
    PortalFolderPicker picker(
        dispatcher,
        QDBusConnection::connectToBus(QString("unix:path=/nonexistent/bus"), "picker.none"));
    QSignalSpy dialogs(&picker, &FolderDialogPicker::requested);
    std::vector<Answer> answers;
    picker.pick({"Исключить", true}, [&](Answer a) { answers.push_back(a); });
    EXPECT_EQ(dialogs.count(), 1);
    picker.pick({"Исключить", true}, [&](Answer a) { answers.push_back(a); });
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0]);  // the first request, replaced
    // Ends the second request only; the first was already answered when it was replaced.
    picker.cancelled();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_FALSE(answers[1]);
    // This test stands outside the PrivateBus fixture, whose TearDown drops named connections, so
    // it drops its own.
    QDBusConnection::disconnectFromBus("picker.none");
}

}  // namespace
