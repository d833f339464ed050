/*
 * Builds the password window as a PlayerDialog with three labelled fields, an optional network
 * panel and OK and Cancel buttons, and sets what can be edited by the role. OK runs the checks in
 * order: the name, then the member's password or the two equal entries, then the panel's network
 * set-up. The window accepts only when all three pass. Entry() and EnteredName() are read after
 * the dialog closes. Any check that fails shows its word-table message and leaves the window open,
 * with the focus on the field at fault.
 */
#include "password_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QValidator>
#include <QVBoxLayout>

#include "kov_cards_button.h"
#include "window_kit.h"

namespace vortel::windows {

namespace {

// Rows of W1.
constexpr int kIncorrectName = 67;
constexpr int kPasswordsDiffer = 68;
constexpr int kIncorrectPassword = 69;
constexpr int kWelcome = 70;
constexpr int kEnterName = 71;
constexpr int kEnterPassword = 72;
constexpr int kOnceAgain = 73;
constexpr int kMrX = 74;
constexpr int kCancel = 75;
constexpr int kChangeNameCaption = 26;

// Passwords are stored in code page 1251: other characters cannot be typed.
class CodePageValidator : public QValidator {
 public:
  using QValidator::QValidator;
  // Any edit that would put a character outside the code page is refused as a whole, so that
  // keystroke or paste leaves the field unchanged; there is no partial state.
  State validate(QString& input, int&) const override { return FitsCodePage(input) ? Acceptable : Invalid; }
};

}  // namespace

// A saved name longer than 20 characters is replaced outright by the kMrX word, not shortened; "
// Ann  " (7 characters) keeps its length check and comes out as "Ann".
QString NewPlayerName(const WindowEnv& env, const QString& lastPlayerName) {
  const QString name = lastPlayerName.size() <= kNameChars ? lastPlayerName : Word(env, W1, kMrX);
  return name.trimmed().left(kNameChars);
}

TFormPassword::TFormPassword(const WindowEnv& env, PasswordRole role, const QString& name,
                             std::function<bool(const QString&)> passwordCheck, LanSetup lan)
    : PlayerDialog(env, Word(env, W1, role == PasswordRole::kChangeName ? kChangeNameCaption : kWelcome),
                   Word(env, W1, role == PasswordRole::kChangeName ? kChangeNameCaption : kWelcome)),
      role_(role),
      passwordCheck_(std::move(passwordCheck)) {
  Body().setSpacing(4);
  editName_ = AddField(Word(env, W1, kEnterName), &labelName_);
  Body().addSpacing(8);
  editPassword_ = AddField(Word(env, W1, kEnterPassword), nullptr);
  Body().addSpacing(8);
  editConfirm_ = AddField(Word(env, W1, kOnceAgain), &labelConfirm_);

  // A change of name never gets the panel, even when the caller passes a starter.
  const bool network = lan.starter && role_ != PasswordRole::kChangeName;
  if (network) {
    panel_ = new LanPanel(Env(), std::move(lan), this);
    // The window grows by the panel's height, the spacing before it included.
    panel_->setFixedHeight(LanPanel::kPanelHeight - Body().spacing());
    Body().addWidget(panel_);
  }
  // The prefill is cut to the limit, so in a network game "Alexander" starts as "Alexan".
  const int nameChars = network ? kNetworkNameChars : kNameChars;
  editName_->setMaxLength(nameChars);
  editName_->setText(name.left(nameChars));
  for (QLineEdit* e : {editPassword_, editConfirm_}) {
    e->setMaxLength(kPasswordChars);
    e->setEchoMode(QLineEdit::Password);
    // Every hidden character shows as "#".
    e->setStyleSheet("QLineEdit { lineedit-password-character: 35; }");
    // The validator is parented to its edit, so Qt deletes it along with the edit.
    e->setValidator(new CodePageValidator(e));
  }

  auto* ok = AddButton("OK");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, [this] { ButtonOkClick(); });
  auto* cancel = AddButton(Word(env, W1, kCancel));
  // Cancel bypasses every check and closes the window rejected.
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  // A member's name is given and fixed, and the confirmation is unused, so only the password field
  // can be edited.
  if (role_ == PasswordRole::kMember) {
    for (QWidget* w : std::initializer_list<QWidget*>{editName_, labelName_, editConfirm_, labelConfirm_})
      w->setEnabled(false);
    editPassword_->setFocus();
  } else {
    editName_->setFocus();
    editName_->selectAll();
  }
  // The network panel is wider than the fields; an explicit minimum would
  // otherwise let it be squeezed.
  setMinimumWidth(std::max(340, minimumSizeHint().width()));
  WearLook(table::DialogId::Password);
}

// The label is the edit's buddy, so its mnemonic moves the focus to the edit; `labelOut` may be
// null when the caller has no need of the label.
QLineEdit* TFormPassword::AddField(const QString& text, QLabel** labelOut) {
  auto* label = new QLabel(text, this);
  label->setFont(TextFont(Env(), table::FontKind::kSerif, 19, true, {text}));
  label->setWordWrap(true);
  auto* edit = new QLineEdit(this);
  // Names mix Latin and Cyrillic: one face that has both.
  edit->setFont(TextFont(Env(), table::FontKind::kSerif, 22, false, {"Aa Яя"}));
  edit->setMinimumHeight(30);
  label->setBuddy(edit);
  Body().addWidget(label);
  Body().addWidget(edit);
  if (labelOut) *labelOut = label;
  return edit;
}

// Selecting all makes the next thing typed replace the refused text.
void TFormPassword::Refuse(int row, QLineEdit& focus) {
  ShowMessage(Env(), records::MessageKind::kWarning, Word(Env(), W1, row));
  focus.setFocus();
  focus.selectAll();
}

void TFormPassword::ButtonOkClick() {
  const QString name = editName_->text().trimmed();
  // A name the club file cannot hold would come back as question marks.
  if (name.isEmpty() || !FitsCodePage(name)) return Refuse(kIncorrectName, *editName_);
  // This is stored before the password checks, so a name with a refused password is still
  // remembered as the last name entered.
  enteredName_ = name;

  if (role_ == PasswordRole::kMember) {
    // A member window without a check function never accepts any password.
    if (!passwordCheck_ || !passwordCheck_(editPassword_->text())) return Refuse(kIncorrectPassword, *editPassword_);
  } else if (editPassword_->text() != editConfirm_->text()) {
    return Refuse(kPasswordsDiffer, *editPassword_);
  }
  // The network set-up runs last, so sockets are opened only for an entry that passed every local
  // check; a false keeps the window open.
  if (panel_ && !panel_->ConfirmNetworkSetup(name)) return;
  accept();
}

// The fields are read when this is called; the name is trimmed as in ButtonOkClick, and the
// password is kept exactly as typed.
PlayerEntry TFormPassword::Entry() const {
  return {editName_->text().trimmed().toStdString(), editPassword_->text().toStdString()};
}

}  // namespace vortel::windows
