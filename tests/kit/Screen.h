#pragma once
// An offscreen window holding one piece of QML under test, with the kit's module imported. The
// window counts `actions` and `changes` for the controls to report into; screenshots go to the
// build folder's screens/ directory. `initial` gives the window's required properties.
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariantMap>
#include <memory>

#include "support/WindowSettling.h"

namespace lumora::app::testing {

class Screen {
  public:
    explicit Screen(const QString& body, QSize size = {480, 160}, const QVariantMap& initial = {});
    ~Screen();

    QQuickWindow* window() const { return window_; }
    bool loaded() const { return window_ != nullptr; }
    QQuickItem* find(const QString& objectName) const;
    template <typename T>
    T* find(const QString& objectName) const {
        return qobject_cast<T*>(find(objectName));
    }
    // Every item of type T in the visual tree (delegates of repeaters included).
    template <typename T>
    QList<T*> all() const {
        QList<T*> found;
        if (window_) collect(window_->contentItem(), found);
        return found;
    }
    int actions() const;
    int changes() const;

    void click(QQuickItem* item, std::optional<QPointF> at = std::nullopt);
    void hover(QQuickItem* item);
    // Waits until the window has settled (laid out, every entrance played, nothing easing), then
    // saves it; returns the picture.
    QImage save(const QString& name);
    // Saves the window once it has drawn what it holds now, for a test that moves the time itself
    // (stepped animations, the water's solver run by hand).
    QImage saveNow(const QString& name);

  private:
    template <typename T>
    static void collect(QQuickItem* item, QList<T*>& found) {
        if (auto* match = qobject_cast<T*>(item)) found << match;
        for (QQuickItem* child : item->childItems()) collect(child, found);
    }

    QQmlEngine engine_;
    QQuickWindow* window_ = nullptr;
};

}  // namespace lumora::app::testing
