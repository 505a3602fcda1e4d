#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <filesystem>

#include "shell/dataset_paths.h"
#include "shell/exit_settings.h"
#include "shell/main_menu.h"
#include "shell/recent_files.h"
#include "shell/settings.h"
#include "ui/about_dialog.h"
#include "ui/help_window.h"
#include "ui/menu_builder.h"

namespace kenmo::ui {
namespace {

// The check-marked options and the field of the options record each toggles.
struct OptionToggle {
  int id;
  std::int16_t Options::*field;
};

constexpr OptionToggle kToggles[] = {
    {kCmdCase, &Options::caseSensitive},
    {kCmdShowBackgrounds, &Options::showBackground},
    {kCmdShowForegrounds, &Options::showForeground},
    {kCmdShowSecondaries, &Options::showSecondaries},
    {kCmdConfirmMultiple, &Options::confirmMultiple},
};

// '&' in a file name must show as itself, not as a mnemonic.
QString recentMenuText(const std::string& text) {
  QString path = QString::fromStdString(recentFilePath(text)).replace("&", "&&");
  return QString::fromStdString(text.substr(0, 3)) + path;
}

}  // namespace

MainWindow::MainWindow(Host& host, ProfileFile ini, std::string datasetPath)
    : host_(host), ini_(std::move(ini)), datasetPath_(std::move(datasetPath)) {
  datasetDirectory_ = directoryOf(datasetPath_);
  options_ = readOptions(ini_);
  recent_ = readRecentFiles(ini_);
  trace_.setEnabled(options_.trace != 0);

  handlers_ = {
      {kCmdExit, &MainWindow::cmdExit},
      {kCmdHelpContents, &MainWindow::cmdHelpContents},
      {kCmdHelpSearch, &MainWindow::cmdHelpSearch},
      {kCmdHelpOnHelp, &MainWindow::cmdHelpOnHelp},
      {kCmdAbout, &MainWindow::cmdAbout},
  };

  setWindowTitle("KENMO");
  setGeometry(5, 5, 630, 470);
  buildMenus();
  help_ = new HelpWindow(this);
}

MainWindow::~MainWindow() = default;

void MainWindow::buildMenus() {
  actions_ = buildMenuBar(menuBar(), mainMenu(), [this](int id) { dispatch(id); }, &fileMenu_);
  actions_.at(kCmdAbout)->setText(QString::fromUtf8(kAboutMenuText.data()));
  for (const OptionToggle& t : kToggles) actions_.at(t.id)->setChecked(options_.*t.field != 0);
  // Commands whose work is not in this build yet stay visible but disabled.
  for (auto& [id, action] : actions_) {
    bool toggle = id >= kCmdCase && id <= kCmdConfirmMultiple;
    action->setEnabled(toggle || handlers_.count(id) != 0);
  }
  for (QMenu* menu : menuBar()->findChildren<QMenu*>()) menu->installEventFilter(this);
  // The accelerators work wherever the focus is, on behalf of the main window.
  for (const Accelerator& a : mainAccelerators()) {
    auto* shortcut = new QShortcut(QKeySequence(QString::fromUtf8(a.key.data())), this);
    shortcut->setContext(Qt::ApplicationShortcut);
    int id = a.id;
    connect(shortcut, &QShortcut::activated, this, [this, id] { dispatch(id); });
  }
  rebuildRecentFiles();
}

QAction* MainWindow::action(int id) const {
  auto it = actions_.find(id);
  if (it != actions_.end()) return it->second;
  int recent = id - kCmdRecentFirst;
  if (recent >= 0 && recent < static_cast<int>(recentActions_.size()))
    return recentActions_[static_cast<std::size_t>(recent) + 1];
  return nullptr;
}

void MainWindow::rebuildRecentFiles() {
  for (QAction* a : recentActions_) {
    fileMenu_->removeAction(a);
    a->deleteLater();
  }
  recentActions_.clear();
  if (recent_.empty()) return;
  recentActions_.push_back(fileMenu_->addSeparator());
  for (std::size_t n = 0; n < recent_.size(); ++n) {
    QAction* a = fileMenu_->addAction(recentMenuText(recent_[n]));
    int id = kCmdRecentFirst + static_cast<int>(n);
    a->setProperty("commandId", id);
    connect(a, &QAction::triggered, this, [this, id] { dispatch(id); });
    recentActions_.push_back(a);
  }
}

void MainWindow::addRecentFile(const std::string& path) {
  recent_ = kenmo::addRecentFile(recent_, path);
  rebuildRecentFiles();
}

void MainWindow::start() {
  showMaximized();
  trace_.setStartDirectory(std::filesystem::current_path().string());
  if (datasetPath_.empty()) {
    cmdAbout();
    return;
  }
  if (!checkFileReadable(datasetPath_, host_)) {
    datasetPath_.clear();
    datasetDirectory_.clear();
  }
}

void MainWindow::dispatch(int id) {
  if (helpMode_) {
    setHelpMode(false);
    showHelpTopic(id);
    return;
  }
  if (id >= kCmdCase && id <= kCmdConfirmMultiple) {
    toggleOption(id);
    return;
  }
  auto it = handlers_.find(id);
  if (it == handlers_.end()) return;  // any other number does nothing
  (this->*(it->second))();
  host_.setWaitCursor(false);
}

void MainWindow::toggleOption(int id) {
  for (const OptionToggle& t : kToggles) {
    if (t.id != id) continue;
    std::int16_t& value = options_.*t.field;
    value = value ? 0 : 1;
    actions_.at(id)->setChecked(value != 0);
  }
}

void MainWindow::setHelpMode(bool on) {
  helpMode_ = on;
  if (on) {
    QApplication::setOverrideCursor(Qt::WhatsThisCursor);
  } else {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  }
}

void MainWindow::showHelpTopic(int id) { help_->showContext(id); }

bool MainWindow::confirmDiscardDataset() {
  // Nothing can be modified until datasets can be opened and edited.
  return true;
}

bool MainWindow::shutDown() {
  if (!confirmDiscardDataset()) return false;
  saveSettingsAtExit(ini_, options_, recent_, host_);
  closing_ = true;
  return true;
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (closing_ || shutDown()) {
    help_->close();
    event->accept();
  } else {
    event->ignore();
  }
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    if (event->modifiers() & Qt::ShiftModifier) {
      setHelpMode(true);
    } else {
      setHelpMode(false);
      cmdHelpContents();
    }
    return;
  }
  if (helpMode_) setHelpMode(false);
  QMainWindow::keyPressEvent(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // F1 on an open menu answers with the help topic of the highlighted command.
  auto* menu = qobject_cast<QMenu*>(watched);
  if (menu && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_F1 && !(key->modifiers() & Qt::ShiftModifier)) {
      if (QAction* active = menu->activeAction(); active && !active->menu()) {
        int id = active->property("commandId").toInt();
        menu->close();
        showHelpTopic(id);
        return true;
      }
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::cmdExit() {
  if (shutDown()) close();
}

void MainWindow::cmdAbout() {
  AboutDialog about(this);
  about.exec();
}

void MainWindow::cmdHelpContents() { help_->showContents(); }
void MainWindow::cmdHelpSearch() { help_->searchKeyword(QString()); }
void MainWindow::cmdHelpOnHelp() { help_->showHelpOnHelp(); }

}  // namespace kenmo::ui
