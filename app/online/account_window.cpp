// Layout, checks and the three requests of the account window.

#include "app/online/account_window.h"

#include "app/common/typed_title_box.h"
#include "app/online/online_window_look.h"
#include "app/online/service_problem.h"
#include "app/online/tr.h"
#include "app/shell/application_defaults.h"
#include "app/shell/application_services.h"
#include "app/shell/credential_store.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it
#include "kestrin/platform/user_defaults.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tarvo {

namespace {

using online::Tr;

// A font or family name as the two are compared: no spaces, no case.
QString comparable(QString name) {
    // The name is taken by value, so the caller's string keeps its blanks and case; "Snell
    // Roundhand" becomes "snellroundhand".
    return name.remove(QLatin1Char(' ')).toLower();
}

// The family of `families` that draws a signature font; empty when none does.
QString familyOfFont(const QString& font, const QStringList& families) {
    // Two forms are tried because a signature font's name may carry a style after a hyphen that a
    // family name lacks: "SnellRoundhand-Bold" gives the whole "snellroundhand-bold" and the base
    // "snellroundhand", and the base matches the family "Snell Roundhand".
    const QString whole = comparable(font);
    const QString base = comparable(font.section(QLatin1Char('-'), 0, 0));
    for (const QString& family : families) {
        const QString name = comparable(family);
        // The first family that matches either form wins, so the order of the list decides when
        // several do. It is returned in its own spelling, which QFont can look up.
        if (name == whole || name == base) {
            return family;
        }
    }
    return {};
}

// Makes a titled frame owned by the parent. The last style rule sets labels and radio buttons
// inside it back to normal weight, so only the title is bold.
QGroupBox* makeGroup(const QString& title, QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    box->setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid #d3d3d3; border-radius: 6px; margin-top: 10px;"
        " padding-top: 8px; font-weight: bold; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; }"
        "QGroupBox QLabel, QGroupBox QRadioButton { font-weight: normal; }"));
    return box;
}

}  // namespace

// The signature fonts an account may name. The list is built on the first call and lives as long
// as the program, so the reference stays valid. fillFromAccount() ignores a font that isn't in it,
// so these spellings must stay as they are.
const QStringList& TarvoSystemUserAccountWindow::fonts() {
    static const QStringList names{"BermudaScript",
                                   "BrushScriptMT",
                                   "Chalkduster",
                                   "Connecticut",
                                   "Germany",
                                   "Herculanum",
                                   "JCfg",
                                   "Kokonor",
                                   "MLingWaiMedium-SC",
                                   "SavoyeLetPlain",
                                   "SignPainter-HouseScript",
                                   "SignPainter-HouseScriptSemibold",
                                   "SnellRoundhand",
                                   "SnellRoundhand-Black",
                                   "SnellRoundhand-Bold",
                                   "Trattatello",
                                   "Zapfino"};
    return names;
}

// Keeps the order of fonts() and returns the names from that list, not the families that matched
// them. Several names can rest on one family: "Snell Roundhand" alone brings in all three
// SnellRoundhand entries.
QStringList TarvoSystemUserAccountWindow::installedFonts(const QStringList& installedFamilies) {
    QStringList installed;
    for (const QString& font : fonts()) {
        if (!familyOfFont(font, installedFamilies).isEmpty()) {
            installed.append(font);
        }
    }
    return installed;
}

std::optional<TarvoSystemUserAccountWindow::ValidationFailure>
TarvoSystemUserAccountWindow::validate(int mode, const Form& form) {
    // The length counts the name as typed, blanks too; the service refuses what it can't store.
    if (form.userName.size() < 4) {
        // Each failure carries the alert's name, title and message, and last the object name of
        // the line edit it is about, which save() looks up with field(). "Ann" is refused here,
        // "Anna" passes.
        return ValidationFailure{
            "selectUserName", Tr::tr("Create Account"),
            Tr::tr("The Username cannot be blank and must be at least four characters."),
            "tfUsername"};
    }
    // Only two titles exist here, so a log-in shares the one for editing.
    const QString title = mode == kModeCreate ? Tr::tr("Create Account") : Tr::tr("Edit Account");
    // "|" separates the fields of the service's replies, so a text that comes back in one can't
    // hold it.
    const auto separatorIn = [&](const QString& text, const char* field) {
        // Returns a failure that names the given field, or nothing when the text may be sent, so
        // callers can test and return it in one step.
        return text.contains(QLatin1Char('|'))
                   ? std::optional<ValidationFailure>(ValidationFailure{
                         "invalidCharacter", title,
                         Tr::tr("The character | can't be used in an account's details."), field})
                   : std::nullopt;
    };
    // This runs before the log-in exit below, so the username is checked in every mode.
    if (auto refused = separatorIn(form.userName, "tfUsername")) {
        return refused;
    }
    // In an update this is the account's current password; the new one is only compared with its
    // confirmation further down.
    if (form.password.size() < 6) {
        return ValidationFailure{
            "selectPassword", Tr::tr("Create Account"),
            Tr::tr("The Password cannot be blank and must be at least six characters."),
            "tfPassword"};
    }
    // Built once because creating and updating report the same failure under different conditions.
    const ValidationFailure mismatch{
        "selectConfirmPassword", Tr::tr("Create Account"),
        Tr::tr("The Confirmation password doesn't match the password."), "tfConfirmPassword"};
    // A new account always needs the two to be equal, so an empty confirmation is refused as well.
    if (mode == kModeCreate && form.password != form.confirmPassword) {
        return mismatch;
    }
    // An empty new password means that the password stays, and then whatever is in the
    // confirmation field is ignored.
    if (mode == kModeUpdate && !form.newPassword.isEmpty() &&
        form.newPassword != form.confirmPassword) {
        return mismatch;
    }
    // A log-in sends just the username and password. The fields below are still unfilled at that
    // point, so checking them would block each log-in.
    if (mode == kModeLogIn) {
        return std::nullopt;
    }
    if (form.secretHint.isEmpty()) {
        return ValidationFailure{"selectSecretHint", Tr::tr("Add/Edit Account"),
                                 Tr::tr("The secret word hint/question cannot be blank."),
                                 "tfSecretHint"};
    }
    if (form.secretWord.isEmpty()) {
        return ValidationFailure{"selectSecretWord", Tr::tr("Add/Edit Account"),
                                 Tr::tr("The secret word cannot be blank."), "tfSecretWord"};
    }
    // One failure covers both names, and the focus goes to the first name even when only the last
    // name is blank.
    if (form.firstName.isEmpty() || form.lastName.isEmpty()) {
        return ValidationFailure{"selectFirstName", Tr::tr("Edit Account"),
                                 Tr::tr("Both the first and last names cannot be blank."),
                                 "tfFirstName"};
    }
    if (form.email.isEmpty()) {
        return ValidationFailure{"selectEmail", Tr::tr("Edit Account"),
                                 Tr::tr("The email address cannot be blank."), "tfEmail"};
    }
    if (form.phone.isEmpty()) {
        return ValidationFailure{"selectPhone", Tr::tr("Edit Account"),
                                 Tr::tr("The phone number cannot be blank."), "tfPhone"};
    }
    // Pairs each text with its field's object name. The pointers lead into the caller's form,
    // which outlives this array, so no text is copied.
    const std::pair<const QString*, const char*> returned[] = {
        {&form.secretHint, "tfSecretHint"},
        {&form.firstName, "tfFirstName"},
        {&form.lastName, "tfLastName"},
        {&form.phone, "tfPhone"},
        {&form.email, "tfEmail"},
        {&form.address1, "tfAddress1"},
        {&form.address2, "tfAddress2"},
        {&form.address3, "tfAddress3"},
        {&form.city, "tfCity"},
        {&form.state, "tfState"},
        {&form.postalCode, "tfPostalCode"},
        {&form.nameForSignature, "tfNameForSignature"},
    };
    // The order of the array decides which field is reported when several hold the separator: with
    // one in both the phone and the city, the phone is named.
    for (const auto& [text, field] : returned) {
        if (auto refused = separatorIn(*text, field)) {
            return refused;
        }
    }
    // Nothing returned means that the form may be sent.
    return std::nullopt;
}

// Returns the object names of the fields that get an asterisk. This is kept by hand next to
// validate(), so a rule changed in one must be changed in the other.
QStringList TarvoSystemUserAccountWindow::requiredFields(int mode) {
    QStringList fields{QStringLiteral("tfUsername"), QStringLiteral("tfPassword")};
    // In log-in mode, as in any unknown one, only the username and password are marked.
    if (mode != kModeCreate && mode != kModeUpdate) {
        return fields;
    }
    // In an update the confirmation is needed only with a new password.
    if (mode == kModeCreate) {
        fields << QStringLiteral("tfConfirmPassword");
    }
    // These six are the details that validate() refuses to accept blank, both when creating and
    // when updating.
    fields << QStringLiteral("tfSecretHint") << QStringLiteral("tfSecretWord")
           << QStringLiteral("tfFirstName") << QStringLiteral("tfLastName")
           << QStringLiteral("tfEmail") << QStringLiteral("tfPhone");
    return fields;
}

void TarvoSystemUserAccountWindow::markRequiredFields() {
    // Called again after each change of mode, because the set of required fields depends on it.
    const QStringList required = requiredFields(m_mode);
    // Each label is rebuilt from its stored plain caption, not from its current text, so repeated
    // calls neither pile up asterisks nor leave old ones behind. The buddy can't be null here,
    // since the constructor stores only labels whose buddy is a line edit.
    for (const auto& [label, caption] : m_fieldLabels) {
        // The asterisk makes the label rich text, so the caption is escaped to keep its characters
        // from being read as markup.
        label->setText(required.contains(label->buddy()->objectName())
                           ? caption.toHtmlEscaped() +
                                 QStringLiteral("<span style=\"color:#b00020\"> *</span>")
                           : caption.toHtmlEscaped());
    }
}

QLineEdit* TarvoSystemUserAccountWindow::addField(const QString& objectName, bool secure) {
    auto* field = new QLineEdit(this);
    // The object name is more than a label for tests: validate(), requiredFields() and field()
    // find the line edit by this string, so renaming it here alone breaks the focus after an alert
    // and the required mark.
    field->setObjectName(objectName);
    if (secure) {
        // Shows dots in place of the typed characters; text() still returns what was typed.
        field->setEchoMode(QLineEdit::Password);
    }
    return field;
}

TarvoSystemUserAccountWindow::TarvoSystemUserAccountWindow(ApplicationServices& services,
                                                           QWidget* parent)
    : QDialog(parent), m_services(services) {
    setObjectName(QStringLiteral("tarvoSystemUserAccountWindow"));
    setWindowTitle(tr("Tarvo System Account"));
    // Blocks the other windows of the application while this one is open, so the account is edited
    // in one place at a time.
    setModal(true);
    setMinimumWidth(780);
    auto* layout = layOutWhitePage(*this, 10);
    m_lblHeading = makeHeading(tr("Your Tarvo System Account"), 1.5, this);
    layout->addWidget(m_lblHeading);
    m_lblShield = new QLabel(tr("Log in with your current login and password to change your "
                                "account."),
                             this);
    m_lblShield->setStyleSheet(QStringLiteral("color: #666;"));
    m_lblShield->setWordWrap(true);
    layout->addWidget(m_lblShield);

    auto* columns = new QHBoxLayout;
    columns->setSpacing(16);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    layout->addLayout(columns);

    auto* account = makeGroup(tr("Login"), this);
    auto* accountForm = new QFormLayout(account);
    m_tfUsername = addField(QStringLiteral("tfUsername"));
    m_tfPassword = addField(QStringLiteral("tfPassword"), true);
    m_tfNewPassword = addField(QStringLiteral("tfNewPassword"), true);
    m_tfConfirmPassword = addField(QStringLiteral("tfConfirmPassword"), true);
    m_lblNewPassword = new QLabel(tr("New password:"), account);
    m_lblConfirmPasswordLabel = new QLabel(tr("Confirm password:"), account);
    accountForm->addRow(tr("Username:"), m_tfUsername);
    accountForm->addRow(tr("Password:"), m_tfPassword);
    // A form layout sets the buddy itself only when it makes the label from a string. These two
    // labels are made by hand so that they can be hidden with their fields, and without a buddy
    // markRequiredFields() would never reach them.
    m_lblNewPassword->setBuddy(m_tfNewPassword);
    m_lblConfirmPasswordLabel->setBuddy(m_tfConfirmPassword);
    accountForm->addRow(m_lblNewPassword, m_tfNewPassword);
    accountForm->addRow(m_lblConfirmPasswordLabel, m_tfConfirmPassword);
    left->addWidget(account);

    auto* secret = makeGroup(tr("Secret Question"), this);
    auto* secretForm = new QFormLayout(secret);
    m_tfSecretHint = addField(QStringLiteral("tfSecretHint"));
    m_tfSecretWord = addField(QStringLiteral("tfSecretWord"));
    secretForm->addRow(tr("Hint/question:"), m_tfSecretHint);
    secretForm->addRow(tr("Secret word:"), m_tfSecretWord);
    left->addWidget(secret);

    auto* method = makeGroup(tr("Send Call Sheets By"), this);
    auto* methodLayout = new QHBoxLayout(method);
    m_radPaper = new QRadioButton(tr("Paper"), method);
    m_radEmail = new QRadioButton(tr("E-mail"), method);
    m_radSchedulingApp = new QRadioButton(tr("Scheduling app"), method);
    m_bxMethod = new QButtonGroup(this);
    // The ids are the numbers sent as the account's data method. accountDetails() writes the same
    // 1, 2 and 3, and fillFromAccount() finds the button by them, so the three places must agree.
    m_bxMethod->addButton(m_radPaper, 1);
    m_bxMethod->addButton(m_radEmail, 2);
    m_bxMethod->addButton(m_radSchedulingApp, 3);
    methodLayout->addWidget(m_radPaper);
    methodLayout->addWidget(m_radEmail);
    methodLayout->addWidget(m_radSchedulingApp);
    left->addWidget(method);

    auto* signature = makeGroup(tr("Signature"), this);
    auto* signatureForm = new QFormLayout(signature);
    m_tfNameForSignature = addField(QStringLiteral("tfNameForSignature"));
    m_cmbFont = new QComboBox(signature);
    m_cmbFont->setObjectName(QStringLiteral("cmbFont"));
    m_cmbSize = new QComboBox(signature);
    for (const int size : {12, 14, 18, 24, 28, 36, 48}) {
        m_cmbSize->addItem(QString::number(size));
    }
    // A box that gets its first item selects it, so the selection is cleared to show that no size
    // has been chosen yet.
    m_cmbSize->setCurrentIndex(-1);
    m_lblSignature = new QLabel(signature);
    m_lblSignature->setMinimumHeight(36);
    signatureForm->addRow(tr("Name:"), m_tfNameForSignature);
    signatureForm->addRow(tr("Font:"), m_cmbFont);
    signatureForm->addRow(tr("Size:"), m_cmbSize);
    signatureForm->addRow(tr("Preview:"), m_lblSignature);
    left->addWidget(signature);
    left->addStretch(1);

    auto* contact = makeGroup(tr("Contact Information"), this);
    auto* contactForm = new QFormLayout(contact);
    m_tfFirstName = addField(QStringLiteral("tfFirstName"));
    m_tfLastName = addField(QStringLiteral("tfLastName"));
    m_tfPhone = addField(QStringLiteral("tfPhone"));
    m_tfEmail = addField(QStringLiteral("tfEmail"));
    m_tfAddress1 = addField(QStringLiteral("tfAddress1"));
    m_tfAddress2 = addField(QStringLiteral("tfAddress2"));
    m_tfAddress3 = addField(QStringLiteral("tfAddress3"));
    m_tfCity = addField(QStringLiteral("tfCity"));
    m_tfState = addField(QStringLiteral("tfState"));
    m_tfPostalCode = addField(QStringLiteral("tfPostalCode"));
    m_cmbCountry = new QComboBox(contact);
    m_cmbCountry->setObjectName(QStringLiteral("cmbCountry"));
    contactForm->addRow(tr("First name:"), m_tfFirstName);
    contactForm->addRow(tr("Last name:"), m_tfLastName);
    contactForm->addRow(tr("Phone:"), m_tfPhone);
    contactForm->addRow(tr("E-mail:"), m_tfEmail);
    contactForm->addRow(tr("Address:"), m_tfAddress1);
    // The second and third address lines belong to the caption above them and so have none of
    // their own.
    contactForm->addRow(QString(), m_tfAddress2);
    contactForm->addRow(QString(), m_tfAddress3);
    contactForm->addRow(tr("City:"), m_tfCity);
    contactForm->addRow(tr("State:"), m_tfState);
    contactForm->addRow(tr("Postal code:"), m_tfPostalCode);
    contactForm->addRow(tr("Country:"), m_cmbCountry);
    right->addWidget(contact);
    right->addStretch(1);

    auto* buttons = new QHBoxLayout;
    auto* legend = new QLabel(
        QStringLiteral("<span style=\"color:#b00020\">*</span> ") + tr("Required").toHtmlEscaped(),
        this);
    legend->setObjectName(QStringLiteral("lblRequired"));
    buttons->addWidget(legend);
    m_cmdCancel = new QPushButton(tr("Cancel"), this);
    // Buttons in a dialog are auto-default, so Enter would press Cancel while it has the focus.
    m_cmdCancel->setAutoDefault(false);
    m_cmdSave = new QPushButton(tr("Create"), this);
    m_cmdSave->setObjectName(QStringLiteral("cmdSave"));
    // Enter in a line edit presses this button, whatever its caption says in the current mode.
    m_cmdSave->setDefault(true);
    buttons->addStretch(1);
    buttons->addWidget(m_cmdCancel);
    buttons->addWidget(m_cmdSave);
    layout->addLayout(buttons);

    connect(m_cmdSave, &QPushButton::clicked, this, [this] { save(); });
    connect(m_cmdCancel, &QPushButton::clicked, this, [this] { cancel(); });
    // The preview follows each keystroke in the name; its font is set separately by
    // updateSignaturePreview().
    connect(m_tfNameForSignature, &QLineEdit::textChanged, m_lblSignature, &QLabel::setText);
    // Both boxes take a typed name: the first country of exactly that name, the font of it.
    takeTypedTitles(m_cmbCountry, UnknownTitle::ChoosesNothing);
    // Fonts are looked up by the item's data, not by its caption, so "Zapfino" also finds an item
    // that is shown as "Zapfino (not installed)".
    takeTypedTitles(m_cmbFont, UnknownTitle::ChoosesNothing, [this](const QString& text) {
        return m_cmbFont->findData(text, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    });
    connect(m_cmbFont, &QComboBox::currentIndexChanged, this, [this] { updateSignaturePreview(); });
    connect(m_cmbSize, &QComboBox::currentIndexChanged, this, [this] { updateSignaturePreview(); });

    // Starts with the username stored in the user defaults, if there is one; showEvent() then puts
    // the focus into the password field.
    m_tfUsername->setText(
        kestrin::UserDefaults::standard().stringForKey(QString::fromLatin1(TRTarvoSystemUserName)));
    loadCountries();
    loadFonts();
    m_lblShield->hide();
    // This must stay after all rows are added, since it collects the labels that exist now. The
    // cast drops labels without a buddy, such as the heading and the legend, and those of combo
    // boxes. The captions are saved before any asterisk is added.
    for (QLabel* label : findChildren<QLabel*>()) {
        if (qobject_cast<QLineEdit*>(label->buddy())) {
            m_fieldLabels.append({label, label->text()});
        }
    }
    // Comes last because it works through the list that was just filled.
    markRequiredFields();
}

TarvoSystemUserAccountWindow::~TarvoSystemUserAccountWindow() {
    // An alert that is still open goes away with the window it belongs to.
    m_shownAlert.dismiss();
}

// Fills the box and m_countries in step, so that a row in the box is also the index of its UUID in
// the list. Sorting or filtering just one of them would send the wrong country.
void TarvoSystemUserAccountWindow::loadCountries() {
    m_cmbCountry->clear();
    m_countries.clear();
    for (const Country& country : m_services.countries()) {
        m_countries.append({country.name, country.masterCountryUUID});
        m_cmbCountry->addItem(country.name);
    }
    // Adding the first item selected it; without this, the first country would be sent for a user
    // who never chose one.
    m_cmbCountry->setCurrentIndex(-1);
}

void TarvoSystemUserAccountWindow::loadFonts() {
    // Only fonts this machine can draw are offered; the item's data is the name that is sent.
    m_cmbFont->clear();
    for (const QString& font : installedFonts(QFontDatabase::families())) {
        // Caption and data are equal here and differ only for the item that selectSignatureFont()
        // adds for a font this machine lacks.
        m_cmbFont->addItem(font, font);
    }
    m_cmbFont->setCurrentIndex(-1);
    // With nothing to choose, the box is disabled and its placeholder says why;
    // selectSignatureFont() enables it again if the account brings its own font.
    m_cmbFont->setEnabled(m_cmbFont->count() > 0);
    // lineEdit() is null on a box that isn't editable, so this has to run after the constructor's
    // takeTypedTitles() call.
    m_cmbFont->lineEdit()->setPlaceholderText(
        m_cmbFont->count() == 0 ? tr("No signature font is installed") : QString());
}

// Selects the font by the name the service knows it by, adding an item when this machine doesn't
// have it. An empty name leaves the selection as it is.
void TarvoSystemUserAccountWindow::selectSignatureFont(const QString& name) {
    if (name.isEmpty()) {
        return;
    }
    // Searches the items' data, so a font added by an earlier call is found again and not added
    // twice.
    int index = m_cmbFont->findData(name);
    if (index < 0) {
        // Kept as it is, so an update sends back the account's own choice.
        m_cmbFont->addItem(tr("%1 (not installed)").arg(name), name);
        m_cmbFont->setEnabled(true);
        // The new item was appended, so it is the last one.
        index = m_cmbFont->count() - 1;
    }
    m_cmbFont->setCurrentIndex(index);
}

void TarvoSystemUserAccountWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // With the username already filled in, the password is the next thing to type.
    if (!m_tfUsername->text().isEmpty()) {
        m_tfPassword->setFocus();
    }
}

// Sets up the window for creating an account or for logging in to change one. The update mode is
// reached through logInToUpdate(), which switches the widgets itself once the account has been
// read.
void TarvoSystemUserAccountWindow::setMode(int mode) {
    m_mode = mode;
    if (mode == kModeCreate) {
        m_cmdSave->setText(tr("Create"));
        m_lblNewPassword->hide();
        m_tfNewPassword->hide();
        m_lblShield->hide();
        m_lblConfirmPasswordLabel->show();
        m_tfConfirmPassword->show();
        m_lblHeading->setText(tr("Create a Tarvo System Account"));
    } else if (mode == kModeLogIn) {
        m_cmdSave->setText(tr("Log In"));
        // The hint to log in with the current password is shown only until the log-in succeeds.
        m_lblShield->show();
        m_lblNewPassword->hide();
        m_tfNewPassword->hide();
        m_lblConfirmPasswordLabel->hide();
        m_tfConfirmPassword->hide();
        m_lblHeading->setText(tr("Update Your Tarvo System Account"));
    }
    // Needs the new m_mode, which is why it is set at the top.
    markRequiredFields();
}

QLineEdit* TarvoSystemUserAccountWindow::field(const QString& objectName) const {
    // Null when no line edit has that name, so callers have to test the result.
    return findChild<QLineEdit*>(objectName);
}

TarvoSystemUserAccountWindow::Form TarvoSystemUserAccountWindow::form() const {
    // The values are matched to Form's members by position, and all of them are strings, so a
    // swapped pair would compile and put a text under the wrong field. The texts are passed on as
    // typed, without trimming.
    return Form{m_tfUsername->text(),        m_tfPassword->text(),
                m_tfNewPassword->text(),     m_tfConfirmPassword->text(),
                m_tfSecretHint->text(),      m_tfSecretWord->text(),
                m_tfFirstName->text(),       m_tfLastName->text(),
                m_tfEmail->text(),           m_tfPhone->text(),
                m_tfAddress1->text(),        m_tfAddress2->text(),
                m_tfAddress3->text(),        m_tfCity->text(),
                m_tfState->text(),           m_tfPostalCode->text(),
                m_tfNameForSignature->text()};
}

// Gathers what is sent both when creating and when updating. The password is the one in the
// password field; sendUpdate() passes a new password separately.
AccountDetails TarvoSystemUserAccountWindow::accountDetails() const {
    AccountDetails details;
    details.login = m_tfUsername->text();
    details.password = m_tfPassword->text();
    details.firstName = m_tfFirstName->text();
    details.lastName = m_tfLastName->text();
    details.phone = m_tfPhone->text();
    details.email = m_tfEmail->text();
    details.address1 = m_tfAddress1->text();
    details.address2 = m_tfAddress2->text();
    details.address3 = m_tfAddress3->text();
    details.city = m_tfCity->text();
    details.state = m_tfState->text();
    details.postalCode = m_tfPostalCode->text();
    // The index is -1 when no country is chosen, and then the UUID is sent empty.
    const int country = m_cmbCountry->currentIndex();
    details.masterCountryUUID =
        country >= 0 && country < m_countries.size() ? m_countries.at(country).second : QString();
    // The same numbers as the ids in m_bxMethod; 0 means that no button is checked.
    const int method = m_radPaper->isChecked()           ? 1
                       : m_radEmail->isChecked()         ? 2
                       : m_radSchedulingApp->isChecked() ? 3
                                                         : 0;
    details.dataMethod = QString::number(method);
    details.secretHint = m_tfSecretHint->text();
    details.secretAnswer = m_tfSecretWord->text();
    details.nameForSignature = m_tfNameForSignature->text();
    // The data is sent, not the visible text, since the caption of a missing font has "(not
    // installed)" added to it.
    details.signatureFontName =
        m_cmbFont->currentIndex() >= 0 ? m_cmbFont->currentData().toString() : QString();
    // "0" stands for no size chosen, and fillFromAccount() reads it the same way, selecting
    // nothing for it.
    details.signatureFontSize =
        m_cmbSize->currentIndex() >= 0 ? m_cmbSize->currentText() : QStringLiteral("0");
    return details;
}

// Runs for each click on the main button. Nothing is sent until validate() accepts the form; after
// that the mode picks the request. Changing an account takes two clicks: the first logs in and
// fills the form, the second sends the update.
void TarvoSystemUserAccountWindow::save() {
    if (m_mode != kModeCreate && m_mode != kModeLogIn && m_mode != kModeUpdate) {
        return;
    }
    if (const auto failure = validate(m_mode, form())) {
        // The alert points at the field in question, or at the save button when there is no such
        // field.
        QWidget* anchor = field(failure->field);
        // The alert's button puts the keyboard focus back into the field it is about.
        showAlert(failure->name, failure->title, failure->message, anchor ? anchor : m_cmdSave,
                  [anchor] {
                      if (anchor) {
                          anchor->setFocus();
                      }
                  });
        return;
    }
    if (m_mode == kModeCreate) {
        create();
    } else if (m_mode == kModeLogIn) {
        logInToUpdate();
    } else {
        sendUpdate();
    }
}

void TarvoSystemUserAccountWindow::create() {
    // Read once, so the login and password kept after success are exactly the ones that were sent.
    const AccountDetails details = accountDetails();
    const CreateAccountResult result = m_services.accountClient().createAccount(details);
    // Logged for every kind of failure, before the branches below decide what the user is told.
    if (!result.succeeded()) {
        logServiceProblem("account creation", result);
    }
    // Failure means that the service answered and refused, so there may be an error code to
    // explain. It has to be tested before the general check below, which would otherwise catch it
    // and lose the specific text.
    if (result.outcome == ServiceOutcome::Failure) {
        // Both codes have a message of their own in refusalText(), so the title leaves out the
        // word "Error" for them.
        const bool known = result.errorCode == QLatin1String("-60024") ||
                           result.errorCode == QLatin1String("-60067");
        showAlert(AlertViewController::kMessageOnly,
                  known ? tr("Add Tarvo System Account") : tr("Add Tarvo System Account Error"),
                  refusalText(result, kestrin::UserDefaults::standard().stringForKey(
                                          QString::fromLatin1(kSupportEmailAddressKey))),
                  m_tfUsername);
        return;
    }
    if (!result.succeeded()) {
        // No answer is told too: a Create click that did nothing would look like a hang.
        showAlert(AlertViewController::kMessageOnly, tr("Add Tarvo System Account"),
                  serviceProblemText(result), m_cmdSave);
        return;
    }
    // Reached only after success: the new user becomes the logged-in user of this application,
    // under the login that was typed.
    m_services.setLoggedInUser(result.userUUID, result.deviceID, details.login);
    // The password goes to the secret store and to the application in memory, never to a file.
    CredentialStore::storePassword(QString::fromLatin1(TRTarvoSystemPassword), details.password);
    m_services.setPassword(details.password);
    // The window closes with result 1 only when the user answers the alert, so the message can be
    // read first.
    showAlert(QStringLiteral("accountCreated"), tr("Add Tarvo System Account"),
              tr("Your account has been successfully created. Return here if you need to update "
                 "your contact information."),
              m_tfUsername, [this] { done(1); });
}

// Turns a refusal into the sentence shown to the user: one for a username that is taken, one for
// an email address already in use, and a general one that quotes the code.
QString TarvoSystemUserAccountWindow::refusalText(const CreateAccountResult& result,
                                                  const QString& supportAddress) {
    if (result.errorCode == QLatin1String("-60024")) {
        return tr(
            "The username you have entered already exists. Please select a different "
            "username.");
    }
    if (result.errorCode == QLatin1String("-60067")) {
        // Without a support address the sentence would end in "please contact ." so another person
        // to ask is named.
        return supportAddress.isEmpty()
                   ? tr("An account with that email address already exists. If you've forgotten "
                        "your username, please ask whoever runs your Tarvo System.")
                   : tr("An account with that email address already exists. If you've forgotten "
                        "your username, please contact %1.")
                         .arg(supportAddress);
    }
    // A refusal without any code would read "Error: " and nothing more.
    return result.errorCode.isEmpty()
               ? tr("The Tarvo System refused to create the account without saying why.")
               : tr("Error: %1").arg(result.errorCode);
}

// Uses the typed username and password to fetch the account, fills the form with it and turns the
// window into its update form. The window stays open, and the next click on the button goes to
// sendUpdate().
void TarvoSystemUserAccountWindow::logInToUpdate() {
    const AccountInfoResult result = m_services.accountClient().accountInformation(
        m_tfUsername->text(), m_tfPassword->text(), QString());
    // On failure the mode and the fields stay as they are, so the user can correct the password
    // and try again.
    if (!result.succeeded()) {
        logServiceProblem("account log-in", result);
        showAlert(AlertViewController::kMessageOnly, tr("Tarvo System Connection"),
                  logInProblemText(result), m_cmdSave);
        return;
    }
    fillFromAccount(result);
    m_lblShield->hide();
    // Hidden while logging in; now a new password may be entered, with its confirmation.
    m_lblNewPassword->show();
    m_tfNewPassword->show();
    m_lblConfirmPasswordLabel->show();
    m_tfConfirmPassword->show();
    m_cmdSave->setText(tr("Update"));
    // Must be set before the marks are redrawn, because markRequiredFields() reads it.
    m_mode = kModeUpdate;
    markRequiredFields();
}

// Copies the account into the form. The username and password fields aren't touched: they hold
// what the log-in has just succeeded with, and the update sends them again.
void TarvoSystemUserAccountWindow::fillFromAccount(const AccountInfoResult& info) {
    const AccountDetails& details = info.details;
    // Remembers which account is being edited; sendUpdate() addresses its request with it.
    m_editingTarvoSystemUserUUID = info.userUUID;
    m_tfFirstName->setText(details.firstName);
    m_tfLastName->setText(details.lastName);
    m_tfPhone->setText(details.phone);
    m_tfEmail->setText(details.email);
    m_tfAddress1->setText(details.address1);
    m_tfAddress2->setText(details.address2);
    m_tfAddress3->setText(details.address3);
    m_tfCity->setText(details.city);
    m_tfState->setText(details.state);
    m_tfPostalCode->setText(details.postalCode);
    // The position in m_countries is also the row in the box, so the index found here can be
    // selected directly.
    if (!details.masterCountryUUID.isEmpty()) {
        for (int i = 0; i < m_countries.size(); ++i) {
            if (m_countries.at(i).second == details.masterCountryUUID) {
                m_cmbCountry->setCurrentIndex(i);
            }
        }
    }
    // An exclusive group doesn't let its checked button be unchecked, so exclusivity is lifted
    // while all buttons are cleared. Otherwise an earlier choice would remain for an account that
    // has none.
    m_bxMethod->setExclusive(false);
    for (QAbstractButton* button : m_bxMethod->buttons()) {
        button->setChecked(false);
    }
    m_bxMethod->setExclusive(true);
    // "2" checks E-mail. Text that isn't a number becomes 0, which no button has as its id, so
    // button() returns null and all three stay unchecked.
    if (QAbstractButton* button = m_bxMethod->button(details.dataMethod.toInt())) {
        button->setChecked(true);
    }
    m_tfSecretHint->setText(details.secretHint);
    m_tfSecretWord->setText(details.secretAnswer);
    m_tfNameForSignature->setText(details.nameForSignature);
    if (fonts().contains(details.signatureFontName)) {
        selectSignatureFont(details.signatureFontName);
    }
    // "24" becomes 24 and selects the fourth entry; "0", an empty text or one that isn't a number
    // gives 0 and is skipped.
    const int size = details.signatureFontSize.toInt();
    if (size > 0) {
        m_cmbSize->setCurrentIndex(m_cmbSize->findText(QString::number(size)));
    }
}

// Sends the whole form, not only what changed, for the account that fillFromAccount() remembered.
// The current password goes with the details and the new one beside them, empty when it is to
// stay.
void TarvoSystemUserAccountWindow::sendUpdate() {
    const AccountDetails details = accountDetails();
    const QString newPassword = m_tfNewPassword->text();
    const ServiceResult result = m_services.accountClient().updateAccount(
        m_editingTarvoSystemUserUUID, details, newPassword);
    if (!result.succeeded()) {
        // The service's own words go to the log only.
        logServiceProblem("account update", result);
        // A refusal gets a fixed sentence, while other problems, such as no answer, get the text
        // that describes them.
        const QString message = result.outcome == ServiceOutcome::Failure
                                    ? tr("Unable to update your account at this time.")
                                    : serviceProblemText(result);
        showAlert(QStringLiteral("failedUpdate"), tr("Update Tarvo System Account"), message,
                  m_cmdSave);
        return;
    }
    // This run's log-in keeps working with the password that is now the account's.
    if (!newPassword.isEmpty() &&
        m_editingTarvoSystemUserUUID.compare(m_services.currentUserTarvoSystemUserUUID(),
                                             Qt::CaseInsensitive) == 0) {
        // The account being edited needn't be the one this application is logged in with, so the
        // password in memory is replaced only when the two UUIDs are equal, whatever their case.
        m_services.setPassword(newPassword);
    }
    // The window stays open behind the alert and closes with result 1 once it is answered.
    showAlert(QStringLiteral("successfulUpdate"), tr("Update Contact Info"),
              tr("Your contact information has been updated."), m_cmdSave, [this] { done(1); });
}

void TarvoSystemUserAccountWindow::cancel() {
    // Result 0 tells the caller that nothing was created or updated; both successes end with 1.
    done(0);
}

// Runs whenever the font or the size changes. Either one is enough for a preview, and the one not
// chosen falls back to the window's own font or to 12 points.
void TarvoSystemUserAccountWindow::updateSignaturePreview() {
    const bool hasFont = m_cmbFont->currentIndex() >= 0;
    const bool hasSize = m_cmbSize->currentIndex() >= 0;
    if (!hasFont && !hasSize) {
        return;
    }
    // The box holds the name that is sent, but QFont wants a family, so the installed family is
    // looked up first: "SnellRoundhand-Bold" is previewed in "Snell Roundhand".
    QFont font =
        hasFont
            ? QFont(familyOfFont(m_cmbFont->currentData().toString(), QFontDatabase::families()))
            : this->font();
    font.setPointSize(hasSize ? m_cmbSize->currentText().toInt() : 12);
    m_lblSignature->setFont(font);
    m_cmdSave->setEnabled(true);
}

// Shows a message with a single button and runs `then`, if given, after it is answered. All
// messages of this window go through m_shownAlert, which is what lets the destructor dismiss the
// one that is open.
void TarvoSystemUserAccountWindow::showAlert(const QString& name, const QString& title,
                                             const QString& message, QWidget* anchor,
                                             std::function<void()> then) {
    m_shownAlert.showMessage(name, title, message,
                             answerWhileAlive(this,
                                              [this, then = std::move(then)](AlertAnswer) {
                                                  // The alert is dismissed before `then` runs, because
                                                  // `then` may close this window or move the focus
                                                  // back into a field.
                                                  m_shownAlert.dismiss();
                                                  // Alerts that only inform pass no follow-up, and
                                                  // calling an empty std::function would throw.
                                                  if (then) {
                                                      then();
                                                  }
                                              }),
                             anchor, Tr::tr("Ok"));
}

}  // namespace tarvo
