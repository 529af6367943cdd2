/*
 * Runs a window that lists web users and adds, changes and deletes them through one data set,
 * O_WEBUSERS. The edit fields are bound to that set's current row, so typing changes the pending
 * row and saving posts it; the password confirmation is the exception and is filled by hand. The
 * set's state (browsing, inserting or editing) drives the window: IestatitPogas turns it into
 * enabled buttons and fields and has to be called after each change of state. Rights are looked at
 * twice, once to grey the buttons and again when saving or deleting.
 */
#include "settings/OWebUserForm.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/db/SaveScope.h"
#include "platform/ui/FieldLink.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "sesija/Kludas.h"
#include "sesija/Vaicajumi.h"
#include "settings/LieliBurti.h"
#include "settings/OWebUserDati.h"
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TOWebUser* OWebUser = nullptr;

TOWebUser* GetOWebUser(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(OWebUser, owner, dati);
}

namespace {

QLineEdit* wuLauks(QWidget* parent, const char* name, bool lielie, bool slepts) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    if (slepts) e->setEchoMode(QLineEdit::Password);
    if (lielie) e->setValidator(new LieliBurti(e));
    return e;
}

QPushButton* wuPoga(QWidget* parent, const char* name, const QString& t) {
    auto* b = new QPushButton(t, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

} // namespace

TOWebUser::TOWebUser(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("OWebUser")), Sesija(dati) {
    setWindowTitle(QStringLiteral("WWW lapas lietotāju reģistrācija"));
    db::Connection& c = *Sesija.ZOVADE_DB;
    O_WEBUSERS.setConnection(c);
    O_WEBUSERS.setSelectSql(
        QStringLiteral("SELECT ISN, USERNAME, PASWORD, E_MAIL, ISKLIENT FROM O_WEBUSERS ORDER BY USERNAME"));
    // The insert names no ISN, so the window does not choose a new row's key; btnSaveClick reopens
    // the set after the commit to read the row as stored. Update and delete find their row by the
    // key it had when read, through OLD_ISN.
    O_WEBUSERS.setUpdateSql(
        QStringLiteral("INSERT INTO O_WEBUSERS (USERNAME, PASWORD, E_MAIL, ISKLIENT) VALUES (:USERNAME, "
                       ":PASWORD, :E_MAIL, :ISKLIENT)"),
        QStringLiteral("UPDATE O_WEBUSERS SET USERNAME=:USERNAME, PASWORD=:PASWORD, E_MAIL=:E_MAIL, "
                       "ISKLIENT=:ISKLIENT WHERE ISN=:OLD_ISN"),
        QStringLiteral("DELETE FROM O_WEBUSERS WHERE ISN=:OLD_ISN"), QString());
    O_WEBUSERS.addCalcField(QStringLiteral("KLIENTANOSAUKUMS"), db::FieldType::Text, 100);
    // Fills the client name shown in the grid from the key in ISKLIENT. Key 0 gives an empty name
    // without a lookup. The field is not part of the insert or update, so it is for display alone.
    O_WEBUSERS.onCalcFields = [this](db::DataSet& ds) {
        const int k = ds.field(u"ISKLIENT").asInt();
        ds.field(u"KLIENTANOSAUKUMS")
            .setValue(k ? GetNotUseString(Sesija, QStringLiteral("N_KLIENT"), k, QStringLiteral("GNOS"))
                        : QString());
    };
    // A second set supplies the combo box: bindLookup below shows GNOS and stores the matching ISN
    // in ISKLIENT.
    qKlienti.setConnection(c);
    qKlienti.setSelectSql(QStringLiteral("SELECT ISN, GNOS FROM N_KLIENT ORDER BY GNOS"));
    O_WEBUSERS.open();
    qKlienti.open();

    grdWWWUser = new ui::Grid(this, QStringLiteral("grdWWWUser"));
    grdWWWUser->bind(O_WEBUSERS);
    grdWWWUser->setColumns({{QStringLiteral("USERNAME"), QStringLiteral("Lietotāja vārds"), 150},
                            {QStringLiteral("E_MAIL"), QStringLiteral("e-mail"), 200},
                            {QStringLiteral("KLIENTANOSAUKUMS"), QStringLiteral("Klienta nosaukums"), 250}});
    // Moving into the grid counts as leaving the edit, see grdWWWUserEnter.
    grdWWWUser->entered = [this] { grdWWWUserEnter(); };

    edUserName = wuLauks(this, "edUserName", true, false);
    edPasword = wuLauks(this, "edPasword", true, true);
    edE_mail = wuLauks(this, "edE_mail", false, false);
    edParolesApst = wuLauks(this, "edParolesApst", true, true);
    edUserName->setMaxLength(30);
    edPasword->setMaxLength(30);
    // Must equal the limit of edPasword: with a shorter one, a long password could not be
    // confirmed and btnSaveClick would refuse the row.
    edParolesApst->setMaxLength(30);
    // the confirmation is bound to no column: Enter moves on from it as from the bound fields
    ui::enterMovesOn(edParolesApst);
    edE_mail->setMaxLength(100);
    cmbKlients = new QComboBox(this);
    cmbKlients->setObjectName(QStringLiteral("cmbKlients"));
    ui::FieldLink::bind(edUserName, O_WEBUSERS, QStringLiteral("USERNAME"));
    ui::FieldLink::bind(edPasword, O_WEBUSERS, QStringLiteral("PASWORD"));
    ui::FieldLink::bind(edE_mail, O_WEBUSERS, QStringLiteral("E_MAIL"));
    ui::FieldLink::bindLookup(cmbKlients, O_WEBUSERS, QStringLiteral("ISKLIENT"), qKlienti,
                              QStringLiteral("ISN"), QStringLiteral("GNOS"));

    auto* f = new QFormLayout;
    // Adds one labelled line to the form layout. The label gets an object name of its own, as the
    // other widgets do.
    auto rinda = [&](const char* name, const QString& t, QWidget* w) {
        auto* l = new QLabel(t, this);
        l->setObjectName(QString::fromLatin1(name));
        f->addRow(l, w);
        return l;
    };
    rinda("lblUserName", QStringLiteral("Lietotāja vārds"), edUserName);
    rinda("lblPasword", QStringLiteral("Parole"), edPasword);
    rinda("lblParolesApst", QStringLiteral("Paroles apstiprinājums"), edParolesApst);
    rinda("lblE_mail", QStringLiteral("e-mail"), edE_mail);
    rinda("lblKlients", QStringLiteral("Klients"), cmbKlients);

    btnJauns = wuPoga(this, "btnJauns", QStringLiteral("Jauns"));
    btnEdit = wuPoga(this, "btnEdit", QStringLiteral("Labot"));
    btnSave = wuPoga(this, "btnSave", QStringLiteral("Saglabāt"));
    btnDzest = wuPoga(this, "btnDzest", QStringLiteral("Dzēst"));
    BitBtn5 = wuPoga(this, "BitBtn5", QStringLiteral("Aizvērt"));
    auto* pogas = new QHBoxLayout;
    for (QPushButton* b : {btnJauns, btnEdit, btnSave, btnDzest})
        pogas->addWidget(b);
    pogas->addStretch();
    pogas->addWidget(BitBtn5);
    auto* v = new QVBoxLayout(this);
    v->addWidget(grdWWWUser, 1);
    v->addLayout(f);
    v->addLayout(pogas);
    resize(700, 500);

    connect(btnJauns, &QPushButton::clicked, this, [this] { btnJaunsClick(); });
    connect(btnEdit, &QPushButton::clicked, this, [this] { btnEditClick(); });
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    connect(btnDzest, &QPushButton::clicked, this, [this] { btnDzestClick(); });
    // Closing hides the window and keeps the object with its data sets; FormActivate reads the
    // list again when the window is next activated.
    connect(BitBtn5, &QPushButton::clicked, this, [this] { hide(); });
    // Has to come after the widgets are made, because it dereferences the buttons and fields.
    IestatitPogas();
    TranslateForm(this);
}

TOWebUser::~TOWebUser() = default;

void TOWebUser::created() {
    UzstaditFontu(this);
}

void TOWebUser::activated() {
    FormActivate();
}

// Reads the list anew on activation, so rows changed elsewhere in the meantime appear. The buttons
// are set outside the try block: if reopening fails, the set is not active and "Labot" and "Dzēst"
// turn grey.
void TOWebUser::FormActivate() {
    try {
        O_WEBUSERS.close();
        O_WEBUSERS.open();
    } catch (const core::Error& e) {
        MyErrorHandle(Sesija, QStringLiteral("TOWebUser::FormActivate"), e.message(), e.detail());
    }
    IestatitPogas();
}

// Derives what can be clicked from the state of the set and the user's rights. With a stored row
// in browse state, new, edit and delete follow the rights and save is grey. While a new row is
// typed, save is the one enabled button. While a stored row is edited, save is enabled and delete
// stays available if the right allows it.
void TOWebUser::IestatitPogas() {
    const bool labo = O_WEBUSERS.editing();
    // editing and deleting need a stored web user to act on: grey on an empty list and for a new row
    const bool irRinda =
        O_WEBUSERS.active() && !O_WEBUSERS.isEmpty() && O_WEBUSERS.state() != db::DataSet::State::Insert;
    // Read afresh on each call, so the buttons follow the session's current user data.
    const Lietotajs l = Sesija.LietotajaDati();
    btnJauns->setEnabled(!labo && VarRakstit(l, RakstitajaVeids::WebLietotaji, Darbiba::Jauns));
    btnEdit->setEnabled(!labo && irRinda && VarRakstit(l, RakstitajaVeids::WebLietotaji, Darbiba::Labot));
    btnSave->setEnabled(labo);
    btnDzest->setEnabled(irRinda && VarRakstit(l, RakstitajaVeids::WebLietotaji, Darbiba::Dzest));
    // typing changes a row only after "Jauns" or "Labot"
    for (QWidget* w : {static_cast<QWidget*>(edUserName), static_cast<QWidget*>(edPasword),
                       static_cast<QWidget*>(edE_mail), static_cast<QWidget*>(cmbKlients),
                       static_cast<QWidget*>(edParolesApst)})
        w->setEnabled(labo);
}

// Starts a new row with client 1 preselected. The confirmation has no column behind it, so it
// would keep the text of the previous user if it were not cleared here. IestatitPogas must run
// before setFocus, because the name field is disabled until then and a disabled widget cannot take
// the focus.
void TOWebUser::btnJaunsClick() {
    O_WEBUSERS.append();
    O_WEBUSERS.field(u"ISKLIENT").setValue(1);
    edParolesApst->clear();
    IestatitPogas();
    edUserName->setFocus();
}

// Copies the stored password into the confirmation, so a change of, say, only the e-mail passes
// the equality check without the password being typed again. The right to edit is checked on
// saving.
void TOWebUser::btnEditClick() {
    if (O_WEBUSERS.isEmpty()) return;
    O_WEBUSERS.edit();
    edParolesApst->setText(O_WEBUSERS.field(u"PASWORD").asString());
    IestatitPogas();
}

// Checks the right, then the values, then posts in a save scope. The values come from the data
// set, apart from the confirmation, which exists only in its edit field.
bool TOWebUser::btnSaveClick() {
    if (!O_WEBUSERS.editing()) return false;
    // Key 0 stands for a new row: it selects the right to add instead of the right to edit, and
    // excludes no stored key when the name is checked for uniqueness.
    const int isn = O_WEBUSERS.state() == db::DataSet::State::Insert ? 0 : O_WEBUSERS.field(u"ISN").asInt();
    try {
        PrasitTiesibas(Sesija.LietotajaDati(), RakstitajaVeids::WebLietotaji,
                       isn == 0 ? Darbiba::Jauns : Darbiba::Labot);
        const QString kluda =
            WebLietotajaKluda(*Sesija.ZOVADE_DB, isn, O_WEBUSERS.field(u"USERNAME").asString(),
                              O_WEBUSERS.field(u"PASWORD").asString(), edParolesApst->text(),
                              O_WEBUSERS.field(u"ISKLIENT").asInt());
        if (!kluda.isEmpty()) {
            ui::msg().show(kluda);
            return false;
        }
        // If post throws, commit is not reached and control goes to the handlers below.
        db::SaveScope save(*Sesija.ZOVADE_DB);
        O_WEBUSERS.post();
        save.commit();
        // Reopening brings in the key of a new row and puts a renamed user in its place in the
        // USERNAME order.
        O_WEBUSERS.close();
        O_WEBUSERS.open();
    } catch (const TiesibuAtteikums& e) {
        // A refused right is an ordinary answer and is shown as a plain message, while other
        // errors go through MyErrorHandle.
        ui::msg().show(e.message());
        return false;
    } catch (const core::Error& e) {
        // the row stays in edit, to be corrected and saved again
        MyErrorHandle(Sesija, QStringLiteral("TOWebUser::btnSaveClick"), e.message(), e.detail());
        return false;
    }
    IestatitPogas();
    return true;
}

void TOWebUser::btnDzestClick() {
    // refused before the question
    if (!VarRakstit(Sesija.LietotajaDati(), RakstitajaVeids::WebLietotaji, Darbiba::Dzest)) {
        ui::msg().show(AtteikumaZina(RakstitajaVeids::WebLietotaji, Darbiba::Dzest));
        return;
    }
    // A row still being added has nothing stored to delete, so it gets the same message as an
    // empty list.
    if (O_WEBUSERS.isEmpty() || O_WEBUSERS.state() == db::DataSet::State::Insert ||
        O_WEBUSERS.field(u"ISN").asInt() == 0) {
        ui::msg().show(TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick1"),
                                     QStringLiteral("Nav datu, ko dzēst !!!")));
        return;
    }
    if (ui::msg().ask(TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick4"),
                                    QStringLiteral("Vai tiešām vēlaties dzēst šo ierakstu ?")),
                      QString(), ui::Yes | ui::No, ui::Yes) != ui::Yes)
        return;
    // Deleting is possible during an edit, so the pending change is dropped first and remove works
    // on the stored row. This waits for the confirmation: answering No leaves the edit as it was.
    O_WEBUSERS.cancelPending();
    try {
        db::SaveScope save(*Sesija.ZOVADE_DB);
        O_WEBUSERS.remove();
        save.commit();
    } catch (const core::Error& e) {
        MyErrorHandle(Sesija, QStringLiteral("TOWebUser::btnDzestClick"), e.message(), e.detail());
    }
    // Runs after success and failure alike, since cancelPending has already ended the edit.
    IestatitPogas();
}

// Entering the grid discards unsaved input. For example, after "Jauns" and a half-typed name, a
// click into the list drops the new row and disables the fields again.
void TOWebUser::grdWWWUserEnter() {
    O_WEBUSERS.cancelPending();
    IestatitPogas();
}
