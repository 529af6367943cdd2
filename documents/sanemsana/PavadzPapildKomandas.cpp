/*
 * Connects buttons and menu commands of the receiving register to free functions that take the
 * register as their argument. The functions work on the shared data module o_pavadzDati, open
 * helper dialogs modally, and then have the register reload what the dialog or write may have
 * changed. Three of the dialogs are kept in file-level pointers between calls and forgotten when
 * the register is destroyed. Write errors are caught in the commands that save directly and
 * reported through the session's error handler.
 */
#include "documents/sanemsana/PavadzPapildKomandas.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "dialogs/JautajumuLogi.h"
#include "documents/sanemsana/ApmaksatSanemPZ.h"
#include "documents/sanemsana/CitasZinasForm.h"
#include "documents/sanemsana/MaksUzdevums.h"
#include "documents/sanemsana/PavadzDrukas.h"
#include "documents/sanemsana/PavadzFiltrsForm.h"
#include "documents/sanemsana/PavadzForm.h"
#include "documents/sanemsana/PavadzKopesana.h"
#include "documents/sanemsana/PavadzSertifikati.h"
#include "documents/sanemsana/SadalPieskIzmForm.h"
#include "documents/sanemsana/SertifikatiForm.h"
#include "platform/core/Error.h"
#include "platform/ui/Actions.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Modal.h"
#include "sesija/Kludas.h"
#include <QAction>
#include <QLineEdit>
#include <QPushButton>

namespace {

// An empty `forma` means the text has no translation key and is shown as it stands; otherwise it
// is looked up by form and key, with `teksts` passed along.
void ppZina(const QString& forma, const QString& atslega, const QString& teksts) {
    ui::msg().show(forma.isEmpty() ? teksts : TranslateLine(forma, atslega, teksts));
}

// No is the preselected answer, and anything other than an explicit Yes counts as a refusal.
bool ppJautat(const QString& forma, const QString& atslega, const QString& teksts) {
    return ui::msg().ask(TranslateLine(forma, atslega, teksts), QString(), ui::Yes | ui::No, ui::No) ==
           ui::Yes;
}

// Grid keys are 64-bit while the document keys are int, so each one is narrowed here. The list is
// empty when nothing is marked; callers decide what that means.
QList<int> ppAtzimetas(const ui::Grid* g) {
    QList<int> l;
    for (const qint64 k : g->markedKeys())
        l << int(k);
    return l;
}

// These dialogs are created on first use and reused, so each command must set again whatever may
// differ between two openings.
To_pavadzCitasZinas* ppCitasZinas = nullptr;
To_pavadzSertif* ppSertif = nullptr;
TIMEIIevads* ppImei = nullptr;

} // namespace

void SavienotPavadzPapildKomandas(To_pavadz* f) {
    QObject::connect(f->BtKopet, &QPushButton::clicked, f, [f] { PavadzKopetKomanda(f); });
    QObject::connect(f->btInfo, &QPushButton::clicked, f, [f] { PavadzCitasZinasKomanda(f); });
    QObject::connect(f->PieskIzm, &QPushButton::clicked, f, [f] { PavadzPieskIzmKomanda(f); });
    QObject::connect(f->btSertif, &QPushButton::clicked, f, [f] { PavadzSertifikatiKomanda(f); });
    QObject::connect(f->btMaksUzd, &QPushButton::clicked, f, [f] { PavadzMaksUzdKomanda(f); });
    // Connecting a handler does not enable a button, so these three are switched on here.
    for (QPushButton* b : {f->btInfo, f->btSertif, f->btMaksUzd})
        b->setEnabled(true);
    SavienotPavadzKomandu(f, "SertifSaraksts", [f] { PavadzSertifSarakstsKomanda(f); });
    SavienotPavadzKomandu(f, "AttiritParbaudes", [f] { PavadzAttiritParbaudesKomanda(f); });
    SavienotPavadzKomandu(f, "ApmaksatPavadzimi", [f] { PavadzApmaksatKomanda(f); });
    // The dialogs are created with the register as owner and go with it. Without this reset, a
    // register created later in the same run would reach them through dangling pointers.
    QObject::connect(f, &QObject::destroyed, [] {
        ppCitasZinas = nullptr;
        ppSertif = nullptr;
        ppImei = nullptr;
    });
}

void PavadzKopetKomanda(To_pavadz* f) {
    const int avots = PavadzDrukasIsn(f);
    // Key 0 means there is no waybill to copy.
    if (avots == 0 || !o_pavadzDati) return;
    if (!ppJautat(QStringLiteral("To_pavadz"), QStringLiteral("BtKopetClickQ1"),
                  QStringLiteral("Vai tiešām vēlaties kopēt šo pavadzīmi ?")))
        return;
    try {
        const PavadzKopija k = KopetPavadzimi(f->Sesija, o_pavadzDati->conn(), avots, f->LietotajaNodalas,
                                              f->Sesija.LietotajaVards);
        // A refused check is not an exception: it comes back with key 0 and the message to show,
        // and the list and any entry in progress stay as they were.
        if (k.isn == 0) {
            ppZina(k.kluda.forma, k.kluda.atslega, k.kluda.teksts);
            return;
        }
        // Entries still pending in the header and line sets are dropped before the list is read
        // again and placed on the new copy. This happens only after the copy has succeeded.
        o_pavadzDati->O_PAVADZ.cancelPending();
        o_pavadzDati->O_PRECE.cancelPending();
        f->MakeO_PAVADZSQL(k.isn, false);
    } catch (const core::Error& e) {
        MyErrorHandle(f->Sesija, QStringLiteral("To_pavadz::BtKopetClick"), e.message(), e.detail());
    }
}

void PavadzCitasZinasKomanda(To_pavadz* f) {
    if (!o_pavadzDati || !o_pavadzDati->O_PAVADZ.active()) return;
    // An empty list is accepted only while a header is being entered, since the dialog then still
    // has a record to work on.
    if (o_pavadzDati->O_PAVADZ.isEmpty() && !o_pavadzDati->O_PAVADZ.editing()) return;
    if (!ppCitasZinas) ppCitasZinas = new To_pavadzCitasZinas(f, f->Sesija, o_pavadzDati->O_PAVADZ);
    // The unlocking right is passed on at each opening, because the dialog outlives a single call.
    ppCitasZinas->DrikstAtbloketCZ = f->DrikstAtbloket;
    ui::modal().run(*ppCitasZinas);
    ppCitasZinas->Aizvert();
}

void PavadzPieskIzmKomanda(To_pavadz* f) {
    if (f->RinduPavadzISN == 0) return;
    To_pavadzSadalPieskIzm* w = GetSadalPieskIzm(f, f->Sesija);
    // The dialog gets the waybill and its marked lines; with no marks the list is passed on empty.
    w->Sagatavot(f->RinduPavadzISN, ppAtzimetas(f->grdO_PRECE));
    ui::modal().run(*w);
    // Lines, buttons and sums are refreshed however the dialog was closed, as its result is not
    // examined.
    f->MakeO_ZOVADEQL(0);
    f->IestatitRinduPogas();
    f->RaditPavadzimesSummas();
}

void PavadzSertifikatiKomanda(To_pavadz* f) {
    if (!o_pavadzDati) return;
    if (!ppSertif) ppSertif = new To_pavadzSertif(f, f->Sesija, o_pavadzDati->O_PRECE);
    // The dialog holds on to the line set from its creation, so it has to be brought up to date
    // with the current line before it is shown.
    ppSertif->Atjaunot();
    ui::modal().run(*ppSertif);
}

void PavadzSertifSarakstsKomanda(To_pavadz* f) {
    if (!o_pavadzDati) return;
    db::DataSet& r = o_pavadzDati->O_PRECE;
    // The command works only from a line being newly entered: that line serves as the pattern for
    // the lines made from the certificates. Browsing or editing an existing line is refused.
    if (r.state() != db::DataSet::State::Insert) {
        ppZina(QStringLiteral("o_parpav"), QStringLiteral("SertifIMEI1"),
               QStringLiteral("Jābūt JAUNS režīmā !!!"));
        return;
    }
    if (r.field(u"ISPRECE").asInt() == 0) {
        ppZina(QStringLiteral("o_parpav"), QStringLiteral("SertifIMEI2"),
               QStringLiteral("Nav izvēlēta prece !!!"));
        f->PrIzvele->setFocus();
        return;
    }
    if (!ppImei) ppImei = new TIMEIIevads(f, *f->Sesija.ZOVADE_DB);
    ppImei->LietotajaDati = f->Sesija.LietotajaDati();
    ppImei->DokumentaVeids = RakstitajaVeids::Sanemsana;
    ppImei->Izvele(f);
    // The pattern values are copied out of the line now, because SertifikatuRindas receives the
    // same data set to write with. The sale currency is the exception: it is taken from its edit
    // field, not from the set.
    SertifRindasModelis m;
    m.prece = r.field(u"ISPRECE").asInt();
    m.valuta = r.field(u"VALUTA").asString();
    m.kurss = r.field(u"VAL_KURSS").asDouble();
    m.cena = r.field(u"CENA").asDouble();
    m.atlaide = r.field(u"ATLAIDE").asDouble();
    m.pardCena = r.field(u"PARD_CENA").asDouble();
    m.nodoklis = r.field(u"NODOKLIS").asDouble();
    m.pardValuta = f->edPardVal->text();
    try {
        const SertifRinduRezultats rez = SertifikatuRindas(
            f->Sesija, r, f->RinduPavadzISN, f->Sesija.LietotajaVards, m, ppImei->Sertifikati,
            f->Sesija.SANPIESAISTPIEGAD,
            [] {
                ppZina(QStringLiteral("Apmaksas"), QStringLiteral("BtSaveClick4"),
                       QStringLiteral(
                           "Šajā dienā nav ievadīts valūtas kurss !!!\nTiks ņemts iepriekšējo dienu kurss."));
            },
            [f](const PavadzRindasGalva& g) { f->RindasCenasKlasifikatora(true, g); });
        // The currency is remembered for the next new line even when the check below reports a
        // refusal.
        f->PedejaValuta = m.valuta;
        // A refusal shows two messages, first the reason and then that the data will not be saved.
        // The lines are still reloaded afterwards.
        if (rez.kluda.nr != 0) {
            ppZina(rez.kluda.forma, rez.kluda.atslega, rez.kluda.teksts);
            ppZina(QStringLiteral("o_pavadz"), QStringLiteral("SertifIMEI2"),
                   QStringLiteral("Dati netiks saglabāti !!!"));
        }
    } catch (const core::Error& e) {
        // The half-entered line is cancelled so the set does not stay in insert state. The general
        // error message appears only when RaditAtteikumu did not deal with the error itself, and
        // the reload below is skipped.
        if (r.editing()) r.cancel();
        if (!RaditAtteikumu(*f->Sesija.ZOVADE_DB, e))
            MyErrorHandle(f->Sesija, QStringLiteral("To_pavadz::SertifiktuIMEIpievienoanasarakstaveid1Click"),
                          TranslateLine(QStringLiteral("TParcenosana"),
                                        QStringLiteral("InsertInParcenosanaM1"),
                                        QStringLiteral("Saglabāt neizdevās, mēģinat vēlreiz !!!\n")) +
                              e.message());
        return;
    }
    f->MakeO_ZOVADEQL(0);
    f->IestatitRinduPogas();
    f->RaditPavadzimesSummas();
}

void PavadzAttiritParbaudesKomanda(To_pavadz* f) {
    // Works on marked waybills only; unlike a command that falls back to the current row, it stops
    // when none is marked. The editing right is tested before the question, so a clerk without it
    // is not asked in vain.
    const QList<int> atzimetas = ppAtzimetas(f->grdO_PAVADZ);
    if (atzimetas.isEmpty()) {
        ppZina(QStringLiteral("o_parpav"), QStringLiteral("AttiritParbDaudzumu1"),
               QStringLiteral("Nav atzīmētas pavadzīmes, kurām attīrīt !!!"));
        return;
    }
    if (!f->DrikstLabot) {
        ppZina(QStringLiteral("o_parpav"), QStringLiteral("AttiritParbDaudzumu2"),
               QStringLiteral("Jums nav tiesības labot !!!"));
        return;
    }
    if (!ppJautat(QStringLiteral("To_pavadz"), QStringLiteral("AttiritParbDaudzumuQ1"),
                  QStringLiteral("Vai tīešām vēlaties dzēst pārbaudes daudzumu ?")))
        return;
    try {
        AttiritParbaudesDaudzumu(o_pavadzDati->conn(), f->Sesija.LietotajaDati(), atzimetas);
    } catch (const core::Error& e) {
        MyErrorHandle(f->Sesija, QStringLiteral("To_pavadz::Attrtprbaudesdaudzumu1Click"), e.message(),
                      e.detail());
    }
}

void PavadzApmaksatKomanda(To_pavadz* f) {
    const int isn = PavadzDrukasIsn(f);
    // The list is read again, standing on the same waybill, only when the payment command returns
    // true.
    if (ApmaksatSanemPavadzimiKomanda(f, f->Sesija, isn)) f->MakeO_PAVADZSQL(isn, false);
}

void PavadzMaksUzdKomanda(To_pavadz* f) {
    if (!o_pavadzDati || !o_pavadzDati->O_PAVADZ.active() || o_pavadzDati->O_PAVADZ.isEmpty()) return;
    TMaksUzd* w = GetMaksUzd(f, f->Sesija);
    // The dialog starts from the supplier of the current waybill. Department and payment dates are
    // taken over from the register's filter window, but only if that window already exists;
    // otherwise those filter fields are left untouched here.
    w->Filtrs.klients = o_pavadzDati->O_PAVADZ.field(u"ISKLIENT").asInt();
    if (To_pavadzFiltrs* fl = f->Filtrs()) {
        w->Filtrs.nodala = fl->Nodala;
        const PavadzFiltrs v = fl->Filtrs();
        w->Filtrs.visiDatumi = v.apmVisi;
        w->Filtrs.apmNo = v.apmNo;
        w->Filtrs.apmLidz = v.apmLidz;
    }
    ui::modal().run(*w);
}
