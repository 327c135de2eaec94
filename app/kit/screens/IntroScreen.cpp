#include "app/kit/screens/IntroScreen.h"

namespace lumora::app {

namespace intro {
double featureDelay(int index) {
    return 0.12 + 0.08 * index;
}
bool startsOnPress(bool canStart) {
    return canStart;
}
}  // namespace intro

namespace idleFloat {
double offset(bool raised) {
    return raised ? -9 : 0;
}
}  // namespace idleFloat

IntroFeature IntroFeature::make(const QString& symbol, const QString& title, const QString& text) {
    return {QUuid::createUuid(), symbol, title, text};
}

IntroFeature IntroStyle::feature(const QString& symbol, const QString& title, const QString& text) {
    return IntroFeature::make(symbol, title, text);
}

}  // namespace lumora::app
