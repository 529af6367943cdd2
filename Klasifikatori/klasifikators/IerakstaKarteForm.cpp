/*
 * Runs a record card from showing to closing. Each showing lets the derived card prepare its
 * table, opens the row named by IerakstaIsn and enables the save button by the user's right;
 * saving checks the name, stores through Dati and closes. A derived card has to create edGNOS with
 * lauks and the buttons with pogas in its constructor, because showing and saving use them without
 * a null check.
 */
#include "Klasifikatori/klasifikators/IerakstaKarteForm.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/logi/ObligatieLauki.h"
#include "platform/ui/FieldLink.h"
#include "platform/ui/Messages.h"
#include "sesija/Kludas.h"
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

TIerakstaKarteForma::TIerakstaKarteForma(QWidget* owner, TMainFormDati& dati, const QString& formName,
                                         const QString& virsraksts)
    : ui::Form(owner, formName), Sesija(dati) {
    setWindowTitle(virsraksts);
    m_forma = new QFormLayout(this);
}

QLineEdit* TIerakstaKarteForma::lauks(const QString& kolonna, const QString& etikete, const QString& vards) {
    auto* e = new QLineEdit(this);
    e->setObjectName(vards.isEmpty() ? kolonna : vards);
    // The link is made by column name while the data set is still closed, since the cards call
    // this from their constructors, before a table is prepared.
    ui::FieldLink::bind(e, Dati.ds, kolonna);
    m_forma->addRow(etikete, e);
    return e;
}

void TIerakstaKarteForma::pogas(const char* saglabat, const char* aizvert) {
    btSave = new QPushButton(QStringLiteral("&Saglabāt"), this);
    btSave->setObjectName(QLatin1String(saglabat));
    connect(btSave, &QPushButton::clicked, this, [this] { Saglabat(); });
    btClose = new QPushButton(QStringLiteral("Ai&zvērt"), this);
    btClose->setObjectName(QLatin1String(aizvert));
    connect(btClose, &QPushButton::clicked, this, [this] { reject(); });
    m_forma->addRow(btSave, btClose);
}

void TIerakstaKarteForma::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    try {
        sagatavot();
        Dati.atvert(Sesija.LietotajaDati(), IerakstaIsn);
        pecAtversanas();
    } catch (const TiesibuAtteikums& x) {
        // a copy the user may not add: said, and the card closes with nothing written
        ui::msg().show(x.message());
        // Queued, because closing the window from inside its own show event would hide it while it
        // is still being shown; the reject runs once control is back in the event loop.
        QMetaObject::invokeMethod(
            this, [this] { reject(); }, Qt::QueuedConnection);
        return;
    } catch (const std::exception& x) {
        MyErrorHandle(Sesija, objectName(), QString::fromUtf8(x.what()));
    }
    // the row is saved under its table's right: the new one's for a row being added, else the edit one's
    btSave->setEnabled(
        VarRakstit(Sesija.LietotajaDati(), Dati.tiesibas(),
                   Dati.ds.state() == db::DataSet::State::Insert ? Darbiba::Jauns : Darbiba::Labot));
    IekrasotObligatos(Sesija.ObligatoLaukuKrasa, {edGNOS});
    edGNOS->setFocus();
}

void TIerakstaKarteForma::Saglabat() {
    if (!Dati.ds.active()) return;
    if (Dati.ds.field(u"GNOS").asString().isEmpty()) {
        ui::msg().show(tuksaNosaukumaZina());
        edGNOS->setFocus();
        return;
    }
    try {
        // pirmsSaglabasanas may write fields, so the row has to be in insert or edit before it
        // runs.
        if (!Dati.ds.editing()) Dati.ds.edit();
        pirmsSaglabasanas();
        Dati.saglabat(Sesija, IerakstaIsn, Dati.ds.field(u"GNOS").asString(), Sesija.LietotajaVards);
    } catch (const TiesibuAtteikums& x) {
        ui::msg().show(x.message());
        // The card stays open with the row still pending, so the typed values are kept and the
        // user can try again or close.
        return;
    } catch (const std::exception& x) {
        MyErrorHandle(Sesija, objectName(), QString::fromUtf8(x.what()));
        return;
    }
    pecSaglabasanas();
    accept();
}

// Both accept and reject end here. After a successful save the row is no longer being edited and
// atcelt does nothing; after a refusal or a plain close it drops the edits.
void TIerakstaKarteForma::done(int r) {
    // an unsaved row is dropped; the next showing starts afresh
    if (Dati.ds.active()) Dati.atcelt();
    ui::Form::done(r);
}
