/*
 * Provides the program's desktop services on Qt: windows for forms, message boxes, menus, clock,
 * randomness, cross-thread posting and termination. Each open FormView is recorded in views_ under
 * its form through registerView and unregisterView, and viewOf, mainView, bringToFront and
 * screenSize look views up there. Modal forms run in a local event loop that the view's closed
 * signal ends; modeless views are heap-made, delete themselves on close and are tracked by
 * QPointer. Closing the main form closes every other view and ends the event loops, as terminate()
 * does from any thread.
 */
#include "qt_platform.h"

#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QDesktopServices>
#include <QEventLoop>
#include <QScreen>
#include <QThread>
#include <QUrl>

#include "audio_module.h"
#include "form_view.h"
#include "ini_settings_store.h"
#include "menu.h"
#include "message_box.h"

namespace quorvin::ui::qt {

namespace {

// Ends the running event loops. Outside any loop it does nothing: an exit there would make every
// later loop, modal ones included, end at once.
void exitEventLoops() {
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

}  // namespace

// The audio module is looked for in the executable's folder, not the working directory.
QtPlatform::QtPlatform()
    : audio_(std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) /
             kAudioModuleFile) {
    monotonic_.start();
}

std::unique_ptr<ui::SettingsStore> QtPlatform::openSettingsStore(
    const std::filesystem::path& file) {
    return std::make_unique<IniSettingsStore>(file);
}

QtPlatform::~QtPlatform() {
    // A QPointer turns null once its view has deleted itself on close, and deleting null does
    // nothing, so only views still alive are freed.
    for (const QPointer<FormView>& view : modeless_)
        delete view.data();
}

ui::MessageAnswer QtPlatform::messageBox(const std::string& text, const std::string& caption,
                                         ui::MessageIcon icon, ui::MessageButtons buttons) {
    const auto box = makeMessageBox(text, caption, icon, buttons);
    return toAnswer(static_cast<QMessageBox::StandardButton>(box->exec()), buttons);
}

int QtPlatform::showModal(ui::Form& form) {
    // A form already closed is not shown again; its existing result is returned.
    if (form.closed()) return form.modalResult();
    // Owning the view by the topmost modal window keeps it above that window; without one it falls
    // back to the main view, which may be null.
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner) owner = mainView();
    FormView view(form, *this, owner);
    view.setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    QObject::connect(&view, &FormView::closed, &loop, &QEventLoop::quit);
    view.show();
    // The loop is entered only while the view still holds its form, so a view that let its form go
    // during show() does not leave the loop waiting.
    if (view.form()) loop.exec(QEventLoop::DialogExec);
    return form.modalResult();
}

void QtPlatform::showModeless(ui::Form& form) {
    // A form that already has a view is raised instead of getting a second one.
    if (viewOf(form)) {
        bringToFront(form);
        return;
    }
    auto* view = new FormView(form, *this);
    view->setAttribute(Qt::WA_DeleteOnClose);
    // Pointers to views deleted since the last call are pruned here, so the list grows only with
    // live views.
    std::erase_if(modeless_, [](const QPointer<FormView>& gone) { return gone.isNull(); });
    modeless_.emplace_back(view);
    view->show();
}

void QtPlatform::popupMenu(ui::PopupMenu& menu, ui::Point at) {
    const auto shown = makeMenu(menu);
    const QAction* chosen = shown->exec(QPoint(at.x, at.y));
    if (!chosen) return;
    // The handler runs after the menu has gone, and may change the menu itself.
    const auto index = static_cast<std::size_t>(chosen->data().toInt());
    // An index beyond the current items is ignored, since the menu may have changed meanwhile.
    if (index >= menu.items().size()) return;
    // Copied before the call, so the handler survives even if it changes the menu's items.
    const auto handler = menu.items()[index].onClick;
    if (handler) handler();
}

ui::Point QtPlatform::cursorPosition() {
    const QPoint at = QCursor::pos();
    return {at.x(), at.y()};
}

bool QtPlatform::openDocument(const std::string& target) {
    const QString text = QString::fromStdString(target);
    // A scheme of one letter is a drive, not an address.
    const QUrl address(text);
    const bool isAddress = address.isValid() && address.scheme().size() > 1;
    return QDesktopServices::openUrl(isAddress ? address : QUrl::fromLocalFile(text));
}

void QtPlatform::bringToFront(ui::Form& form) {
    FormView* view = viewOf(form);
    if (!view) return;
    // Clears only the minimized bit, so a maximized window stays maximized.
    view->setWindowState(view->windowState() & ~Qt::WindowMinimized);
    view->raise();
    view->activateWindow();
}

ui::Size QtPlatform::screenSize() {
    const FormView* main = mainView();
    const QScreen* screen = main ? main->screen() : QGuiApplication::primaryScreen();
    if (!screen) return {};
    const QSize size = screen->geometry().size();
    return {size.width(), size.height()};
}

ui::LocalTime QtPlatform::localTime() {
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    // Qt numbers Monday 1 to Sunday 7; the modulo makes Sunday 0 and leaves Monday to Saturday as
    // 1 to 6.
    return {date.year(),   date.month(),  date.day(),  time.hour(),
            time.minute(), time.second(), time.msec(), date.dayOfWeek() % 7};
}

int QtPlatform::random(int range) {
    // A range of 1 or less yields 0 rather than a distribution from 0 to a negative bound.
    if (range <= 1) return 0;
    return std::uniform_int_distribution<int>(0, range - 1)(random_);
}

void QtPlatform::postToUiThread(std::function<void()> call) {
    // Queued to an object living on the user-interface thread, so the call runs there on a later
    // loop turn, whatever thread posts it.
    QMetaObject::invokeMethod(uiThread_.get(), std::move(call), Qt::QueuedConnection);
}

std::thread QtPlatform::startThread(std::function<void()> body) {
    return std::thread(std::move(body));
}

void QtPlatform::terminate() {
    // The flag is set at once; the loop exit is queued to the user-interface thread, where the
    // loop level is checked.
    terminated_ = true;
    QMetaObject::invokeMethod(uiThread_.get(), &exitEventLoops, Qt::QueuedConnection);
}

FormView* QtPlatform::mainView() const {
    return mainForm_ ? viewOf(*mainForm_) : nullptr;
}

FormView* QtPlatform::viewOf(const ui::Form& form) const {
    const auto found = views_.find(&form);
    return found == views_.end() ? nullptr : found->second;
}

void QtPlatform::registerView(const ui::Form& form, FormView& view) {
    views_[&form] = &view;
}

void QtPlatform::unregisterView(const ui::Form& form, FormView& view) {
    const auto found = views_.find(&form);
    // Only an entry still pointing at this very view is erased, so a newer view registered for the
    // same form is kept.
    if (found != views_.end() && found->second == &view) views_.erase(found);
    if (&form != mainForm_ || !form.closed()) return;
    // The program ends with its main window; the other windows go with it, their forms unclosed.
    const auto others = views_;
    for (const auto& [otherForm, other] : others) {
        other->detach();
        other->close();
    }
    exitEventLoops();
}

}  // namespace quorvin::ui::qt
