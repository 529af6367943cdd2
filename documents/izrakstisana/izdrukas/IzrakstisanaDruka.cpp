/*
 * Carries out the printing, label, export and mailing commands of the waybill register. The
 * waybill prints start with DrukasStavoklis, which takes one snapshot of the current waybill, user
 * and options, so that the steps after it work on the same waybill. From there a command either
 * runs a form through IzrDrukat or builds a template statement and passes it to QRDesignReport or
 * the Word filler. Lines are joined and sums reconciled before the print reads the waybill. Where
 * a core::Error is caught, izdZinot shows it.
 */
#include "common/aprekini/KlientaBilance.h"
#include "common/data/Accessors.h"
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/SakumaFaili.h"
#include "common/data/Valodas.h"
#include "common/logi/IzkartojumaFails.h"
#include "common/numbering/PavadzimjuNumuri.h"
#include "common/output/Dizainers.h"
#include "common/output/Excelexport.h"
#include "common/output/UzlimjuDati.h"
#include "common/stock/Cenas.h"
#include "dialogs/JautajumuLogi.h"
#include "documents/izrakstisana/importi/IzrakstXml.h"
#include "documents/izrakstisana/importi/UzDisketesForm.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "documents/izrakstisana/operacijas/IzrakstKopesana.h"
#include "documents/izrakstisana/operacijas/IzrakstPZApvienosana.h"
#include "documents/izrakstisana/operacijas/IzrakstSablons.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "sesija/Cenas.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>

namespace {

// An option whose menu action does not exist counts as off.
bool izdIespeja(const TIzrakstisana& r, const char* vards) {
    const QAction* x = r.Darbiba(QLatin1String(vards));
    return x && x->isChecked();
}

// The waybill's own rate when above 0, else the currency table's at its date; 0 counts as 1.
double izdKurss(db::Connection& c, TMainFormDati& sesija, qint64 pavadzime) {
    db::Query q(c, QStringLiteral("SELECT PAVADZ_VAL, DATUMS, VAL_KURSS FROM O_PAVOUT WHERE ISN = :ISN"));
    q.setParam(u"ISN", pavadzime);
    q.open();
    if (q.eof()) return 1;
    double k = q.field(u"VAL_KURSS").asDouble();
    // A stored rate of 0.7 is used as it is; a stored 0 leads to the currency table, and if that
    // gives 0 too, the print is made at 1.
    if (k <= 0) k = ValutasKurss(sesija, q.field(u"PAVADZ_VAL").asString(), q.field(u"DATUMS").asDate());
    return k == 0 ? 1 : k;
}

// The waybill's template statement in the print order, at the waybill's rate.
UzlimjuVaicajums izdSablonaDati(db::Connection& c, TMainFormDati& sesija, const IzrDrukasStavoklis& s) {
    return IzrSablonaDati(c, sesija, s.pavadzime,
                          IzrSablonaKartiba(s.pecPazimes, s.pecGrupas, s.rindasKartiba),
                          izdKurss(c, sesija, s.pavadzime));
}

// Also handed to QRDesignReport and CallAlternartPlZimes as their way of reporting, so its
// signature is bound to what they accept.
void izdZinot(const QString& t) {
    ui::msg().show(t, {}, ui::Icon::Error);
}

// With the option on, lines repeating an article are joined before the print; a waybill that may
// not be changed prints as it stands.
void izdApvienot(const TIzrakstisana& r, db::Connection& c, qint64 pavadzime) {
    if (!izdIespeja(r, "PirmsDrukasApvienot")) return;
    // A non-empty text is the reason why the waybill is locked. Neither this nor a missing right
    // is reported, as the print itself goes on.
    if (!PavadzimesBloks(c, pavadzime, LabosanasBlokaTeksti()).isEmpty()) return;
    if (!VarRakstit(r.Sesija.LietotajaDati(), RakstitajaVeids::Izrakstisana, Darbiba::Labot)) return;
    // Changes the stored lines, not just the printout. A core::Error passes to the caller, so
    // calls to izdApvienot belong inside a try block.
    ApvienotAtkartojososArtikulus(c, r.Sesija.LietotajaDati(), pavadzime);
}

} // namespace

// Gathers what one print command needs. The texts and switches are copies that stay fixed, while
// atmina, dati and sesija point to objects the window uses, so the state is meant for the running
// command and not for keeping.
IzrDrukasStavoklis TIzrakstisana::DrukasStavoklis() const {
    IzrDrukasStavoklis s;
    s.pavadzime = Dati->TekosaPavadzime();
    s.lietotajs = Sesija.LietotajaVards;
    s.lietotajaPilnaisVards = Sesija.LietotajaPilnaisVards;
    s.lietotajaTiesibas = Sesija.LietotajaTiesibas;
    s.atmina = &DrukasAtmina;
    if (Dati->O_PAVADZ.active() && !Dati->O_PAVADZ.isEmpty())
        s.ievaditajs = Dati->O_PAVADZ.value(Dati->O_PAVADZ.row(), u"IEVKODS").toString();
    s.dati = Dati.get();
    s.sesija = &Sesija;
    s.pecGrupas = izdIespeja(*this, "KartotPecGrupas");
    s.pecPazimes = izdIespeja(*this, "KartotPecPazimes");
    const QAction* xls = Darbiba(QStringLiteral("PapildusDBF"));
    // A hidden action can still be checked, so visibility is tested too.
    s.xls = xls && xls->isVisible() && xls->isChecked();
    s.rindasKartiba = Iestatijumi.KartibaO_PRECE;
    return s;
}

// The caption compared here must match the row's teksts in IzrDrukasIeraksti letter for letter.
// For that row the lines are joined first, and an error there ends the command without a print.
// The list is rebuilt only after IzrDrukat reported success and when the row asks for it.
void TIzrakstisana::DrukasIeraksts(const IzrDrukasIeraksts& e) {
    const IzrDrukasStavoklis s = DrukasStavoklis();
    if (s.pavadzime > 0 && qstrcmp(e.teksts, "Standarta pavadzīme ar 2. iestādīto virsrakstu") == 0 &&
        e.forma) {
        try {
            izdApvienot(*this, Dati->conn(), s.pavadzime);
        } catch (const core::Error& x) {
            izdZinot(x.message());
            return;
        }
    }
    if (!IzrDrukat(e, s, Dati->conn(), this)) return;
    if (e.parbuvetSarakstu) MakeO_PAVADZSQL(s.pavadzime, false);
}

// Prints the current waybill from the chosen layout file or through the standard form. The layout
// is used when the option is on, a path is set and the file exists; if one of these fails, for
// example because the file was moved, the standard form takes over.
void TIzrakstisana::BtPrintClick() {
    const IzrDrukasStavoklis s = DrukasStavoklis();
    if (s.pavadzime <= 0) return;
    db::Connection& c = Dati->conn();
    try {
        if (izdIespeja(*this, "DrukatNoSablonaFaila") && !Iestatijumi.SablonaFails.isEmpty() &&
            QFile::exists(Iestatijumi.SablonaFails)) {
            SaskanotPavadzimesSummas(Dati->conn(), int(s.pavadzime));
            izdApvienot(*this, c, s.pavadzime);
            const UzlimjuVaicajums v = izdSablonaDati(c, Sesija, s);
            QRDesignReport(*Sesija.ZOVADE_DB, v, nullptr, 1, false, 0, 0, Iestatijumi.SablonaFails, {}, false,
                           izdZinot);
        } else {
            // COUNT returns one row even for a waybill without lines, so field 0 can be read
            // without testing eof.
            db::Query q(c, QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT WHERE ISPAVOUT = :K"));
            q.setParam(u"K", s.pavadzime);
            q.open();
            if (q.field(0).asInt64() == 0) {
                ui::msg().show(TranslateLine(QStringLiteral("Izrakstisana"), QStringLiteral("btPrintClick1"),
                                             QStringLiteral("Pavadzīmē nav preču, drukāšana nenotiks !!!")),
                               {}, ui::Icon::Warning);
                return;
            }
            izdApvienot(*this, c, s.pavadzime);
            SaskanotPavadzimesSummas(Dati->conn(), int(s.pavadzime));
            IzrDrukat(IzrDrukasPoga(), s, c, this);
        }
    } catch (const core::Error& e) {
        izdZinot(e.message());
    }
    // Reached after an error too, since the steps above may already have changed the waybill; the
    // list is asked to return to the same waybill.
    MakeO_PAVADZSQL(s.pavadzime, false);
}

void TIzrakstisana::EksportsuzXML1Click() {
    const qint64 k = Dati->TekosaPavadzime();
    if (k <= 0) return;
    try {
        // The file dialog is passed as a function, so the export decides whether and when the user
        // is asked for a path.
        EksportetIzrakstXml(Dati->conn(), k, [] {
            return ui::files().saveFile(QStringLiteral("Kur novietot XML failu ?"),
                                        QStringLiteral("XML faili|*.xml"));
        });
    } catch (const core::Error& e) {
        izdZinot(e.message());
    }
}

void TIzrakstisana::SutitRekinusEpasta(bool eRekins) {
    std::vector<qint64> pavadzimes = grdO_PAVOUT->markedKeys();
    if (pavadzimes.empty() && Dati->TekosaPavadzime() > 0) pavadzimes.push_back(Dati->TekosaPavadzime());
    if (pavadzimes.empty()) {
        izdZinot(TranslateLine(QStringLiteral("Izrakstisana"), QStringLiteral("SutitRekinus1"),
                               QStringLiteral("Nav izvēlēta neviena pavadzīme !!!")));
        return;
    }
    // a layout file prints the lines in the order the register prints them
    const IzrDrukasStavoklis s = DrukasStavoklis();
    // Without a registered opener the command ends here with nothing shown.
    if (const RekinuEpastsAtvertajs& a = RekinuEpastsVieta())
        a(this, pavadzimes, eRekins, IzrSablonaKartiba(s.pecPazimes, s.pecGrupas, s.rindasKartiba));
}

void TIzrakstisana::Pavadzmjukopanauzdisketes1Click() {
    QString saraksts;
    // Keys 12 and 15 give "12,15,". With nothing marked the text stays empty, and the window then
    // offers the period selection alone.
    for (const qint64 k : grdO_PAVOUT->markedKeys())
        saraksts += QString::number(k) + QLatin1Char(',');
    TUzDisketes* u = RaditUzDisketes(this, Sesija);
    u->IezimetasPavadzimes = saraksts;
    u->DokumentuVeids = 1;
    u->showModal(this);
}

// Ties the option to a file that exists. When switched on, a cancelled dialog keeps the earlier
// path, and the tick then depends on whether a file is there; cancelling with no earlier path
// therefore turns the option off again. When switched off, the path is forgotten.
void TIzrakstisana::UzspiedpoguDruktrinspavadzmenoablona1Click(bool ieslegt) {
    QAction* x = Darbiba(QStringLiteral("DrukatNoSablonaFaila"));
    if (ieslegt) {
        const QString fails =
            ui::files().openFile(QStringLiteral("Kur novietots QR2 šablona fails ?"),
                                 QStringLiteral("QR2 faili|*.qr2"), Iestatijumi.SablonaFails);
        if (!fails.isEmpty()) Iestatijumi.SablonaFails = fails;
        x->setChecked(!Iestatijumi.SablonaFails.isEmpty() && QFile::exists(Iestatijumi.SablonaFails));
    } else {
        x->setChecked(false);
        Iestatijumi.SablonaFails.clear();
    }
    RaditDrukasSablonu();
}

// The caption is built anew from its translation, so a file name shown earlier is replaced and not
// added to; a layout C:\s\rekins.qr2 appears as " (rekins.qr2)" at the end.
void TIzrakstisana::RaditDrukasSablonu() {
    QString t = TranslateLine(objectName(), QStringLiteral("DrukatNoSablonaFaila"),
                              QStringLiteral("Uz spiedpogu 'Drukāt' - rēķins/pavadzīme no šablona"));
    if (!Iestatijumi.SablonaFails.isEmpty())
        t += QStringLiteral(" (") + QFileInfo(Iestatijumi.SablonaFails).fileName() + QLatin1Char(')');
    Darbiba(QStringLiteral("DrukatNoSablonaFaila"))->setText(t);
}

// Prints labels for the lines marked in the lines grid. veids picks the layout: 2 takes
// PlauktuZimes.qr2, 4 asks the user for a file, and other values take Etiketes.qr2. Types 1, 3 and
// above follow the grid's order when it passes the check. The result is what QRDesignReport
// returns; it is empty after a notice, a caught error, a missing layout or the route through
// CallAlternartPlZimes.
QString TIzrakstisana::DrukatUzlimes(int veids) {
    std::vector<db::Value> rindas;
    for (const qint64 k : grdO_PRCOUT->markedKeys())
        rindas.emplace_back(k);
    if (rindas.empty()) {
        ui::msg().show(TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("btPrintBrivPlZimeClick"),
                                     QStringLiteral("Nav iezīmētas zovade, kam drukāt !!!")));
        return {};
    }
    db::Condition nos;
    nos.add(QStringLiteral("O_PRCOUT.ISN"), db::Op::In, rindas);
    // one label per line (3, 4) follows the lines grid's order, as the counted ones (1) do
    const QStringList kartiba =
        (veids == 1 || veids >= 3) && !IzrakstRinduKartiba(Iestatijumi.KartibaO_PRECE).isEmpty()
            ? IzrSablonaKartiba(false, false, Iestatijumi.KartibaO_PRECE)
            : QStringList();
    try {
        UzlimjuVaicajums v;
        // The inner try covers a failing order; if the statement without an order fails as well,
        // the outer handler shows the error.
        try {
            v = PlauktuZimjuDati(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), 3, nos, kartiba);
        } catch (const core::Error&) { // a grid column the label query lacks: in entry order
            v = PlauktuZimjuDati(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), 3, nos);
        }
        // A setting other than 0 sends the labels through CallAlternartPlZimes, and the caller
        // then gets an empty text.
        if (Sesija.PL_ZIMES_TIPS != 0) {
            CallAlternartPlZimes(*Sesija.ZOVADE_DB, Sesija.FirmasDati(), v, 4,
                                 veids == 0 || veids >= 3 ? 1 : 0, izdZinot);
            return {};
        }
        const QString izkartojums =
            veids == 4 ? ui::files().openFile(QStringLiteral("Kur atrodas plauktu zīmes/uzlīmes fails ?"),
                                              QStringLiteral("QR2 faili|*.QR2"), SakumaMape())
                       : IzkartojumaFails(veids == 2 ? QStringLiteral("PlauktuZimes.qr2")
                                                     : QStringLiteral("Etiketes.qr2"));
        if (izkartojums.isEmpty()) return {};
        const qint64 nodala =
            Dati->O_PAVADZ.row() >= 0 ? Dati->O_PAVADZ.value(Dati->O_PAVADZ.row(), u"ISNODALA").toInt64() : 0;
        return QRDesignReport(*Sesija.ZOVADE_DB, v, nullptr, veids >= 3 ? 1 : 0, true, nodala, 0, izkartojums,
                              {}, false, izdZinot);
    } catch (const core::Error& e) {
        izdZinot(e.message());
        return {};
    }
}

// The balance of the current waybill's client over the period the clerk confirms: from the day after
// the client's opening date to the year's end unless changed; "Nedrukāt" shows nothing.
void TIzrakstisana::KlientaBilance1Click() {
    const db::DataSet& h = Dati->O_PAVADZ;
    // The client key below is read by row number, so a closed list, an empty one or one without a
    // current row ends the command.
    if (!h.active() || h.isEmpty() || h.row() < 0) return;
    PrKlBilanceIevade i = KlientaBilancesIevade(*Sesija.ZOVADE_DB, h.value(h.row(), u"ISKLIENT").toInt64(),
                                                Sesija.DRIKST_BLACK, core::today(), {});
    TGetDatNoLidz* d = RaditGetDatNoLidz(this);
    d->DatumsNo->setDate(i.DatumsNo);
    d->DatumsLidz->setDate(i.DatumsLidz);
    d->Izvele(this);
    if (d->Nedrukat) return;
    // Read back after the dialog, as the clerk may have changed the dates; the heading below must
    // show the final period.
    i.DatumsNo = d->DatumsNo->date();
    i.DatumsLidz = d->DatumsLidz->date();
    i.Virsraksts = TranslateLine(QStringLiteral("TAtskKlienti"), QStringLiteral("btPrintBilanceH1"),
                                 QStringLiteral("KLIENTU BILANCE")) +
                   QLatin1Char(' ') + i.DatumsNo.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char('-') +
                   i.DatumsLidz.toString(QStringLiteral("dd.MM.yyyy"));
    AtvertIevadesFormu(this, {*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), Sesija.FirmasDati()}, i);
}

// Uses the same label statement as DrukatUzlimes, but for all lines of the current waybill,
// without any marking. No current waybill and a waybill without lines end in the same notice,
// which also keeps the key condition from being built on an empty list.
QString TIzrakstisana::EtiketesVisaiPavadzimei() {
    const qint64 p = Dati->TekosaPavadzime();
    std::vector<db::Value> rindas;
    if (p > 0) {
        db::Query q(Dati->conn(),
                    QStringLiteral("SELECT ISN FROM O_PRCOUT WHERE ISPAVOUT = :P ORDER BY ISN"));
        q.setParam(u"P", p);
        for (q.open(); !q.eof(); q.next())
            rindas.emplace_back(q.field(0).asInt64());
    }
    if (rindas.empty()) {
        ui::msg().show(TranslateLine(QStringLiteral("Izrakstisana"), QStringLiteral("EtiketesVisaiPZ1"),
                                     QStringLiteral("Nav zovade, kam drukāt !!!")));
        return {};
    }
    db::Condition nos;
    nos.add(QStringLiteral("O_PRCOUT.ISN"), db::Op::In, rindas);
    try {
        const UzlimjuVaicajums v = PlauktuZimjuDati(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), 3, nos);
        // each line as many labels as its quantity
        if (Sesija.PL_ZIMES_TIPS != 0) {
            CallAlternartPlZimes(*Sesija.ZOVADE_DB, Sesija.FirmasDati(), v, 4, 0, izdZinot);
            return {};
        }
        const QString izkartojums = IzkartojumaFails(QStringLiteral("Etiketes.qr2"));
        if (izkartojums.isEmpty()) return {};
        return QRDesignReport(*Sesija.ZOVADE_DB, v, nullptr, 0, false, 0, 0, izkartojums, {}, false,
                              izdZinot);
    } catch (const core::Error& e) {
        izdZinot(e.message());
        return {};
    }
}

// Prints from a file the user picks. A Word file is filled and the run ends there. A QR2 layout
// goes to the designer, unless the client has an address and the clerk answers Yes: then one or
// two PDFs are written and mailed. Cancelling the first dialog ends the run without a message,
// while a path that is not a file gives a notice.
void IzrDrukatNoSablona(TIzrakstisana& r) {
    const IzrDrukasStavoklis s = r.DrukasStavoklis();
    if (s.pavadzime <= 0) return;
    const QString nosaukums = QStringLiteral("Izvēlaties rēķina/pavadzīmes šablonu");
    const QString filtrs = QStringLiteral("DOC un QR2 faili|*.DOC;*.DOCX;*.QR2");
    const auto nav = [] {
        ui::msg().show(TranslateLine(QStringLiteral("o_parpav"), QStringLiteral("btPrintSablonsClick1"),
                                     QStringLiteral("DOC vai QR2 Fails nav atrodams !!!")));
    };
    const QString pirmais =
        ui::files().openFile(nosaukums, filtrs, QDir::current().filePath("IzrRekins.doc"));
    if (pirmais.isEmpty()) return;
    if (!QFileInfo(pirmais).isFile()) return nav();
    // ".DOC" is also the start of ".DOCX", and the upper-casing makes the test ignore letter case.
    const bool word = pirmais.toUpper().contains(QLatin1String(".DOC"));
    QString otrais;
    // Cancelling the second choice is not an error: otrais stays empty and one layout is used.
    if (izdIespeja(r, "SablRekinuE_mailNo2") && !word) {
        otrais = ui::files().openFile(nosaukums, filtrs, QFileInfo(pirmais).absolutePath());
        if (!otrais.isEmpty() && !QFileInfo(otrais).isFile()) return nav();
    }
    db::Connection& c = r.Dati->conn();
    try {
        SaskanotPavadzimesSummas(r.Dati->conn(), int(s.pavadzime));
        const UzlimjuVaicajums v = izdSablonaDati(c, r.Sesija, s);
        if (word) {
            // the filler is made on the first use and kept for later prints
            static std::unique_ptr<TFWord> fword;
            if (!fword) fword = std::make_unique<TFWord>();
            // This overload takes the finished statement, unlike the one that builds it from a
            // waybill key.
            fword->MakeDOC(pirmais, QString(), IzrSablonaDati(c, r.Sesija, v));
            return;
        }
        // With the option off the address stays empty, so the question below is not asked and the
        // layout is opened directly.
        const IzrRekinaSanemejs kam =
            izdIespeja(r, "SablRekinuAriE_mail") ? IzrRekinaAdresats(c, s.pavadzime) : IzrRekinaSanemejs{};
        if (kam.adrese.isEmpty() ||
            ui::msg().ask(TranslateLine(QStringLiteral("TIzrakstisana"),
                                        QStringLiteral("btPrintSablonsClickQ1"),
                                        QStringLiteral("Vai sūtīt rēķinu e-mail formātā klientam ?")),
                          {}, ui::Yes | ui::No, ui::No, ui::Icon::Question) != ui::Yes) {
            QRDesignReport(*r.Sesija.ZOVADE_DB, v, nullptr, 1, false, 0, 0, pirmais, {}, false, izdZinot);
            return;
        }
        const QString numurs = db::scalar<QString>(
            c, QStringLiteral("SELECT NR_PAVADZ FROM O_PAVOUT WHERE ISN = :P"), {{"P", s.pavadzime}});
        // the number becomes a file name: it may not leave the folder
        const QString dross = IzrakstFailaVards(numurs);
        const QString mape = DokumentuIzvade::Katalogs();
        const QString pdf1 = QDir(mape).filePath(QStringLiteral("Rekins_") + dross + QStringLiteral(".pdf"));
        const QString pdf2 =
            otrais.isEmpty() ? QString() : QDir(mape).filePath(QStringLiteral("Rekins_2_") + dross + ".pdf");
        // the designer runs to its end so the PDFs are there before the mail goes
        for (const auto& [sablons, pdf] : {std::pair{pirmais, pdf1}, std::pair{otrais, pdf2}}) {
            if (sablons.isEmpty()) continue;
            // Removing the earlier file keeps an old PDF of the same number from being taken for
            // the new one if the designer writes none.
            QFile::remove(pdf);
            QRDesignReport(*r.Sesija.ZOVADE_DB, v, nullptr, 1, false, 0, 0, sablons, pdf, false, izdZinot,
                           true);
        }
        SutitIzrRekinu(pdf1, pdf2, kam.adrese, IzrRekinaVestule(c, s.pavadzime, kam.valoda),
                       QStringLiteral("Rēķins no ") + r.Sesija.ISIORGNOS);
    } catch (const core::Error& e) {
        izdZinot(e.message());
    }
}
