/*
 * Runs the register's commands on whole waybills, from copying and merging to discounts, payment
 * and printing. PieslegtIzrakstOperacijas ties menu entries, tool-bar buttons and the discount
 * field's own menu to the small functions above it. A typical function takes the current waybill's
 * key or the marked keys, calls an operation that works on the database, shows its error text and
 * reloads the list or the lines, so that the window matches what is stored. Apart from one shared
 * calculation object, the state lives in the window passed as f.
 */
#include "documents/izrakstisana/logs/IzrakstOperacijasForm.h"
#include "common/aprekini/VidSvPasizm.h"
#include "common/data/Accessors.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/numbering/PavadzimjuNumuri.h"
#include "common/output/Excelexport.h"
#include "dialogs/JautajumuLogi.h"
#include "documents/izrakstisana/izdrukas/IzrakstDruka.h"
#include "documents/izrakstisana/izdrukas/IzrakstIezimetoDruka.h"
#include "documents/izrakstisana/logs/AtkartPZNumuriJautajumsForm.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "documents/izrakstisana/operacijas/IzrakstApmaksa.h"
#include "documents/izrakstisana/operacijas/IzrakstIezimetas.h"
#include "documents/izrakstisana/operacijas/IzrakstKopesana.h"
#include "documents/izrakstisana/operacijas/IzrakstPZApvienosana.h"
#include "documents/izrakstisana/riki/IzrakstCenuRiki.h"
#include "documents/izrakstisana/riki/IzrakstTaraTransports.h"
#include "documents/izrakstisana/rindas/Izrakst3DVietas.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Sql.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "sesija/Kludas.h"
#include "sesija/Tiesibas.h"
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <memory>

namespace {

// Gathers what copying and summing need from the session and the window, with callbacks for the
// questions they may have to ask. The number callback holds a reference to f, so the result must
// not outlive the window. ioApvienot borrows just the confirmation callback.
KopesanasVide ioVide(TIzrakstisana& f) {
    KopesanasVide v;
    v.Lietotajs = f.Sesija.LietotajaVards;
    v.VarZemMinCen = f.Sesija.VARZEMMINCEN;
    v.TikaiTekosaDiena = f.Sesija.APMIZRTEKDIENA;
    v.LietotajaNodalas = f.LietotajaNodalas;
    v.jautatNumuru = [&f] { return JautatAtkartotuPZNumuru(&f, f.Sesija); };
    v.apstiprinat = [](const QString& q) {
        return ui::msg().ask(q, {}, ui::Yes | ui::No, ui::No) == ui::Yes;
    };
    return v;
}

// The outcome of a copy or summary: the check's refusal, the skipped lines, the list on the result.
bool ioRezultats(TIzrakstisana& f, const KopesanasRezultats& r, qint64 bija) {
    // Key 0 means no waybill was made: the list goes back to the one that was current before, and
    // false tells the caller to stop. An empty refusal text gives no message.
    if (r.Pavadzime == 0) {
        if (!r.Atteikums.isEmpty()) ui::msg().show(r.Atteikums);
        f.MakeO_PAVADZSQL(bija, false);
        return false;
    }
    // Skipped lines do not undo the result: true is still returned, and the reload on the new key
    // is left to the caller.
    if (!r.Izlaistas.isEmpty())
        ui::msg().show(TranslateLine(QStringLiteral("Izrakstisana"), QStringLiteral("KopetIzlaistas1"),
                                     QStringLiteral("Atlikuma nepietiek, nenokopētas rindas:")) +
                       QLatin1Char(' ') + r.Izlaistas.join(QStringLiteral(", ")));
    return true;
}

void ioKopet(TIzrakstisana& f, QLineEdit* procents) {
    const qint64 avots = f.Dati->TekosaPavadzime();
    if (avots == 0) return;
    if (ui::msg().ask(TranslateLine(QStringLiteral("o_parpav"), QStringLiteral("BtKopetClick1"),
                                    QStringLiteral("Vai tiešām vēlaties kopēt šo pavadzīmi?")),
                      {}, ui::Yes | ui::No, ui::No) != ui::Yes)
        return;
    KopesanasRezultats r;
    try {
        r = KopetPavadzimi(*f.Dati, f.Sesija, f.Sesija.LietotajaDati(), f.Sesija.FirmasDati(), avots,
                           procents->text(), ioVide(f));
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
        f.MakeO_PAVADZSQL(avots, false);
        return;
    }
    if (ioRezultats(f, r, avots)) f.MakeO_PAVADZSQL(r.Pavadzime, false);
}

void ioSummara(TIzrakstisana& f) {
    const qint64 tekosa = f.Dati->TekosaPavadzime();
    // The keys are taken once, before anything changes: the summary and the workbook further down
    // must cover the same waybills, whatever becomes of the marks in between.
    const std::vector<qint64> iezimetas = f.grdO_PAVOUT->markedKeys();
    KopesanasRezultats r;
    try {
        r = SummaraPavadzime(*f.Dati, f.Sesija, f.Sesija.LietotajaDati(), f.Sesija.FirmasDati(), tekosa,
                             iezimetas, ioVide(f));
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
        f.MakeO_PAVADZSQL(tekosa, false);
        return;
    }
    // Tested before ioRezultats, which would otherwise reload the list after a plain no; a refusal
    // that has a text still goes through it.
    if (r.Pavadzime == 0 && r.Atteikums.isEmpty()) return; // not confirmed
    if (!ioRezultats(f, r, tekosa)) return;
    // The workbook has a try of its own because the summary waybill is already made: if the file
    // cannot be written, the error is reported, and the closing message and the reload on the new
    // waybill still follow.
    try {
        VeidoPZXLS(*f.Sesija.ZOVADE_DB, iezimetas, DokumentuIzvade::PilnsCels(QStringLiteral("PZ_SUM.XLSX")));
    } catch (const core::Error& e) {
        MyErrorHandle(f.Sesija, QStringLiteral("TIzrakstisana::VeidoPZXLS"),
                      TranslateLine(QStringLiteral("To_parpav"), QStringLiteral("MakeO_PAVADZSQL_M1"),
                                    QStringLiteral("Kļūda:\n")) +
                          e.message());
    }
    ui::msg().show(TranslateLine(QStringLiteral("Izrakstisana"), QStringLiteral("SummaraPavadzime2"),
                                 QStringLiteral("Pavadzīmes nokopētas")));
    f.MakeO_PAVADZSQL(r.Pavadzime, false);
}

// Merges the marked waybills into the current one, which stays current afterwards. A 0 from the
// operation ends the command without a message or a reload.
void ioApvienot(TIzrakstisana& f) {
    const qint64 merkis = f.Dati->TekosaPavadzime();
    try {
        if (ApvienotPavadzimes(*f.Sesija.ZOVADE_DB, f.Sesija, merkis, f.grdO_PAVOUT->markedKeys(),
                               ioVide(f).apstiprinat) == 0)
            return;
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
        return;
    }
    ui::msg().show(TranslateLine(QStringLiteral("o_parpav"), QStringLiteral("ApvienotIzemetos2"),
                                 QStringLiteral("Pavadzīmes apvienotas")));
    f.MakeO_PAVADZSQL(merkis, false);
}

void ioSadalit(TIzrakstisana& f) {
    try {
        SadalitRindasPaGabalam(*f.Sesija.ZOVADE_DB, f.Sesija, f.Sesija.LietotajaDati(), f.Sesija.FirmasDati(),
                               f.Dati->TekosaPavadzime());
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
    }
    // The refresh stands after the catch, not inside the try, so the lines and totals are read
    // again even when the split reports an error.
    f.AtvertPavadzimesRindas();
    f.grdO_PRCOUT->setFocus();
    f.RaditPavadzimesSummas();
}

void ioSummet(TIzrakstisana& f) {
    try {
        const double s = SummetIezimetas(*f.Sesija.ZOVADE_DB, f.grdO_PAVOUT->markedKeys());
        if (QAction* x = f.Darbiba(QStringLiteral("btSummetIezimetos")))
            x->setText(QStringLiteral("Summa=") + core::formatFloat(u"0.00", s));
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
    }
}

// The payments' cash receipt order filled from the current waybill; with the automatic number
// the window takes the next order number itself.
void ioKasesOrderis(TIzrakstisana& f, bool bezAutonumura) {
    const qint64 p = f.Dati->TekosaPavadzime();
    if (p == 0) return;
    QWidget* w = OpenWindow(Window("KasesIenOrderis"), &f);
    auto* logs = dynamic_cast<ui::Form*>(w);
    if (!logs) return;
    // Set before the key, because the change of the key is what makes the window fill itself, and
    // by then it has to know which numbering applies.
    logs->setProperty("BezAutonumura", bezAutonumura);
    // the window fills itself when the key changes: cleared first, the same waybill opened again
    // (its total edited, the number moved on by a print) is read anew
    logs->setProperty("Pavadzime", QVariant());
    logs->setProperty("Pavadzime", int(p));
    logs->showModal();
}

// The payment window on the current waybill unless it is paid; the waybill is locked afterwards
// whether or not anything was paid.
void ioApmaksat(TIzrakstisana& f) {
    const qint64 p = f.Dati->TekosaPavadzime();
    if (p == 0) return;
    // The reload comes before the test so that the amounts compared are the stored ones and not
    // those the window happened to hold.
    f.MakeO_PAVADZSQL(p, false);
    db::DataSet& h = f.Dati->O_PAVADZ;
    if (PavadzimeApmaksata(h.field(u"KOPSUMMA").asDouble(), h.field(u"ATGPRECSUM").asDouble(),
                           h.field(u"APMAKS_SUM").asDouble())) {
        ui::msg().show(TranslateLine(QStringLiteral("o_pavadz"), QStringLiteral("Apmakstpabvadzmi1Click"),
                                     QStringLiteral("Pavadzīme jau ir apmaksāta !!!")));
        return;
    }
    if (auto* logs = dynamic_cast<ui::Form*>(OpenWindow(Window("ApmaksatPZ"), &f))) {
        logs->setProperty("Pavadzime", p);
        logs->setProperty("ApmaksasVeids", h.field(u"ISAPMAKSVEIDS").asInt());
        logs->showModal();
    }
    // The lock is set only after the modal window has closed, and the reload then picks up the
    // payment and the lock together. A waybill found already paid has returned above and is not
    // locked here.
    BloketPavadzimi(f.Dati->conn(), f.Sesija.LietotajaDati(), int(p));
    f.MakeO_PAVADZSQL(p, false);
}

// The lines and totals after a price tool; the list when the header tab shows.
void ioPecCenam(TIzrakstisana& f, qint64 p) {
    if (f.Lappuses->currentWidget() == f.Zovade) {
        f.AtvertPavadzimesRindas();
        f.RaditPavadzimesSummas();
    } else {
        f.MakeO_PAVADZSQL(p, false);
    }
}

void ioAtlaideNoSaraksta(TIzrakstisana& f) {
    const qint64 p = f.Dati->TekosaPavadzime();
    if (p == 0) return;
    try {
        // Runs ahead of the question and can refuse only by an exception, as no result is read
        // from it; a refused waybill therefore never gets as far as the confirmation.
        ParbauditAtlaidesBloku(*f.Sesija.ZOVADE_DB, p);
        if (ui::msg().ask(TranslateLine(QStringLiteral("TIzrakstisana"), QStringLiteral("DotAtlaidiQ1"),
                                        QStringLiteral("Vai dot atlaidi no saraksta ?")),
                          {}, ui::Yes | ui::No, ui::No) != ui::Yes)
            return;
        DotAtlaidiNoSaraksta(*f.Sesija.ZOVADE_DB, f.Sesija, p);
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
        return;
    }
    f.MakeO_PAVADZSQL(p, false);
}

void ioIepirkumaCenas(TIzrakstisana& f, TVidSvPasizm& vid) {
    const qint64 p = f.Dati->TekosaPavadzime();
    if (p == 0) return;
    try {
        PardCenasUzIepirkuma(*f.Sesija.ZOVADE_DB, f.Sesija, p, vid);
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
        return;
    }
    ioPecCenam(f, p);
}

void ioApalot(TIzrakstisana& f) {
    const qint64 p = f.Dati->TekosaPavadzime();
    if (p == 0) return;
    try {
        ApalotPardCenas(*f.Sesija.ZOVADE_DB, f.Sesija, p);
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
        return;
    }
    f.AtvertPavadzimesRindas();
    f.RaditPavadzimesSummas();
    if (f.Lappuses->currentWidget() == f.Zovade) f.grdO_PRCOUT->setFocus();
    ui::msg().show(TranslateLine(QStringLiteral("Izrakstisana"), QStringLiteral("ApalotPardCenas1"),
                                 QStringLiteral("Cenas noapaļotas !!!")));
}

// The number typed into the header's discount field read as a discount amount, or as the wanted
// total (`kopa`); the typed text is used up by the tool. Only a number the clerk typed counts:
// otherwise the field shows the stored percentage, which is neither.
void ioPavadzimesAtlaide(TIzrakstisana& f, bool kopa) {
    const qint64 p = f.Dati->TekosaPavadzime();
    if (p == 0) return;
    // isModified is true only after typing: setText clears the flag, so a percentage put in by the
    // program counts as no number. Text that does not parse gives nullopt as well, and both end in
    // the same hint.
    const std::optional<double> ievadits =
        f.pzPIECENOJ->isModified() ? core::parseNumber(f.pzPIECENOJ->text().trimmed()) : std::nullopt;
    // a wanted total of 0 or less would take the whole waybill away
    if (!ievadits || (kopa && *ievadits <= 0)) {
        ui::msg().show(
            kopa ? TranslateLine(
                       QStringLiteral("Izrakstisana"), QStringLiteral("PavadzimesAtlaide2"),
                       QStringLiteral("Laukā \"Atlaide\" ierakstiet vēlamo pavadzīmes kopējo summu !!!"))
                 : TranslateLine(QStringLiteral("Izrakstisana"), QStringLiteral("PavadzimesAtlaide1"),
                                 QStringLiteral("Laukā \"Atlaide\" ierakstiet atlaides summu !!!")));
        if (f.pzPIECENOJ->isEnabled() && !f.pzPIECENOJ->isReadOnly()) f.pzPIECENOJ->setFocus();
        return;
    }
    // A header still in edit is dropped first: the discount is written straight to the database,
    // and a pending edit holding the typed number must not be posted over it.
    if (f.Dati->O_PAVADZ.state() == db::DataSet::State::Edit) f.Dati->O_PAVADZ.cancel();
    try {
        // Both modes end in one discount amount. For a wanted total it is the stored total less
        // the typed number: with KOPSUMMA 120 and 100 typed, summa is 20; in amount mode a typed
        // 20 is passed on as it is. The total is read from the database by key, with NULL taken as
        // 0.
        const double summa =
            kopa ? db::scalar<double>(
                       *f.Sesija.ZOVADE_DB,
                       QStringLiteral("SELECT COALESCE(KOPSUMMA, 0) FROM O_PAVOUT WHERE ISN=:P"), {{"P", p}},
                       0.0) -
                       *ievadits
                 : *ievadits;
        IestatitPavadzimesAtlaidi(*f.Sesija.ZOVADE_DB, f.Sesija.LietotajaDati(), p, summa);
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
    }
    // Reloaded after success and failure alike, which puts the stored percentage back in place of
    // the typed number.
    f.MakeO_PAVADZSQL(p, false);
}

void ioInventarizacija(TIzrakstisana& f) {
    const qint64 p = f.Dati->TekosaPavadzime();
    if (p == 0) return;
    const QDate datums = f.Dati->O_PAVADZ.field(u"DATUMS").asDate();
    // The day tested is the waybill's own date, not today, and the test comes before the question
    // so that a blocked day ends the command at once.
    if (!DienaNavBloketa(f.Sesija, datums)) {
        ui::msg().show(
            TranslateLine(QStringLiteral("Izrakstisana"), QStringLiteral("VeidotInventarizaciju1"),
                          QStringLiteral("Datums ir bloķēts, Inventarizāciju ievadīt nedrīkst !!!")));
        return;
    }
    if (ui::msg().ask(
            TranslateLine(QStringLiteral("TIzrakstisana"), QStringLiteral("VeidotInventarizacijuQ1"),
                          QStringLiteral("Vai tiešām vēlaties veidot Inventarizāciju no šīs pavadzīmes ?")),
            {}, ui::Yes | ui::No, ui::No) != ui::Yes)
        return;
    try {
        VeidotInventarizacijasAktu(*f.Sesija.ZOVADE_DB, f.Sesija, f.Sesija.TRAN_APREKINS(), f.Sesija, p);
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
        return;
    }
    ui::msg().show(TranslateLine(QStringLiteral("Izrakstisana"), QStringLiteral("VeidotInventarizaciju2"),
                                 QStringLiteral("Inventarizācijas akts izveidots")));
}

// The standard waybill printed for every marked waybill, in the list's order, as many copies as
// asked; repeated lines are joined first on the current waybill only, when the option says so.
void ioDrukatIezimetas(TIzrakstisana& f) {
    const std::vector<qint64> iezimetas = f.grdO_PAVOUT->markedKeys();
    const qint64 tekosa = f.Dati->TekosaPavadzime();
    const QAction* apvienot = f.Darbiba(QStringLiteral("PirmsDrukasApvienot"));
    // Joining needs a current waybill, hence the test for 0. An error here ends the command before
    // the number of copies is asked, so nothing is printed.
    if (apvienot && apvienot->isChecked() && tekosa != 0) {
        try {
            ApvienotAtkartojososArtikulus(*f.Sesija.ZOVADE_DB, f.Sesija.LietotajaDati(), tekosa);
        } catch (const core::Error& e) {
            ui::msg().show(e.message());
            return;
        }
    }
    TGetPZSkaits* skaits = RaditGetPZSkaits(&f);
    if (skaits->Izvele(&f) != QDialog::Accepted) return;
    bool ok = false;
    // Text that is not a whole number gives one copy. A number is taken as typed: 3 prints three
    // of each waybill, while 0 gives the inner loop no turn and prints nothing.
    int kopijas = skaits->shLabelCount->text().trimmed().toInt(&ok);
    if (!ok) kopijas = 1;
    IzrDrukasIeraksts e = IzrDrukasPoga();
    e.radit = IzrRadit::Drukat;
    IzrDrukasStavoklis st = f.DrukasStavoklis();
    for (const qint64 p : iezimetas) {
        st.pavadzime = p;
        // A false answer from the printing ends the whole run, not just this waybill: with 2
        // copies of waybills 5 and 6, a stop at the second copy of 5 leaves 6 unprinted and the
        // list as it was.
        for (int i = 0; i < kopijas; ++i)
            if (!IzrDrukat(e, st, f.Dati->conn(), &f)) return;
    }
    if (!iezimetas.empty()) f.MakeO_PAVADZSQL(iezimetas.back(), false);
}

// Tare and transport change a saved waybill: the header check first.
void ioTara(TIzrakstisana& f) {
    const qint64 p = f.Dati->TekosaPavadzime();
    // The order of the two tests matters: without a waybill MakePavadzKontrole is not called at
    // all. A negative result from it stops the command before anything is added.
    if (p == 0 || f.MakePavadzKontrole() < 0) return;
    try {
        PievienotTaru(*f.Sesija.ZOVADE_DB, f.Sesija, f.Sesija.LietotajaDati(), f.Sesija.FirmasDati(), p);
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
        return;
    }
    f.AtvertPavadzimesRindas();
    ui::msg().show(TranslateLine(QStringLiteral("Izrakstisana"), QStringLiteral("PievienotTaru1"),
                                 QStringLiteral("Tara pievienota !!!")));
}

void ioTransports(TIzrakstisana& f) {
    const qint64 p = f.Dati->TekosaPavadzime();
    if (p == 0 || f.MakePavadzKontrole() < 0) return;
    try {
        TransportaAprekins(*f.Sesija.ZOVADE_DB, f.Sesija, p);
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
        return;
    }
    f.MakeO_PAVADZSQL(p, true);
    ui::msg().show(TranslateLine(QStringLiteral("Izrakstisana"), QStringLiteral("PiesaistitTransportu1"),
                                 QStringLiteral("Transports pieskaitīts !!!")));
}

void ioSadalit3D(TIzrakstisana& f) {
    const qint64 p = f.Dati->TekosaPavadzime();
    if (p == 0) return;
    try {
        // The marks are those of the lines grid, not of the waybill list, and go along with the
        // current waybill's key.
        Sadalit3DVietas(*f.Sesija.ZOVADE_DB, f.Sesija, p, f.grdO_PRCOUT->markedKeys());
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
        return;
    }
    f.AtvertPavadzimesRindas();
}

// An entry of its own in a sub-menu the register built.
void ioPapildIeraksts(TIzrakstisana& f, const QString& izvelne, const QString& teksts,
                      std::function<void()> d) {
    // The sub-menu is found by the object name that IzvelnesVards derives from its caption, so the
    // caption passed in must match the one the menu was built with; when none is found, no entry
    // is added.
    auto* m = f.findChild<QMenu*>(IzvelnesVards(izvelne));
    if (!m) return;
    // added after the window translated itself: its caption is looked up here, under its own name
    const QString vards = IzvelnesVards(teksts);
    QAction* x = m->addAction(TranslateLine(f.objectName(), vards, teksts));
    x->setObjectName(vards);
    QObject::connect(x, &QAction::triggered, &f, std::move(d));
}

// Switches on an entry the register already has; a name it does not know is passed over in
// silence, so a caption changed in one place only leaves the entry unconnected without any error.
// f is the context of the connection, so darbiba is not called once the window is gone and may
// hold a reference to it.
void ioPieslegt(TIzrakstisana& f, const QString& vards, std::function<void()> darbiba) {
    QAction* x = f.Darbiba(vards);
    if (!x) return;
    x->setProperty("gatavs", true);
    x->setEnabled(true);
    QObject::connect(x, &QAction::triggered, &f, std::move(darbiba));
}

} // namespace

void PieslegtIzrakstOperacijas(TIzrakstisana& f) {
    QLineEdit* procents = f.shKopProc;
    // The stored percentage goes in before textChanged is connected, so loading it is not taken
    // for an edit; afterwards each change of the text goes into the settings as it stands,
    // unparsed.
    procents->setText(f.Iestatijumi.KopProcents);
    QObject::connect(procents, &QLineEdit::textChanged, &f,
                     [&f](const QString& t) { f.Iestatijumi.KopProcents = t; });
    ioPieslegt(f, QStringLiteral("BtKopet"), [&f, procents] { ioKopet(f, procents); });
    ioPieslegt(f, IzvelnesVards(QStringLiteral("Summārās pavadzīmes veidošana no iezīmētajām pavadzīmēm")),
               [&f] { ioSummara(f); });
    // Without the change right these entries are neither connected nor enabled here and keep the
    // state the register gave them.
    if (f.Tiesibas.VarLabot) {
        ioPieslegt(f, IzvelnesVards(QStringLiteral("Apvienot iezīmētās pavadzīmes")),
                   [&f] { ioApvienot(f); });
        ioPieslegt(f, IzvelnesVards(QStringLiteral("Sadalīt ierakstus uz 1 gab")), [&f] { ioSadalit(f); });
        ioPieslegt(f, IzvelnesVards(QStringLiteral("Pievienot taru")), [&f] { ioTara(f); });
        ioPieslegt(f, IzvelnesVards(QStringLiteral("Zovade sadalīt par 3 D vietām")),
                   [&f] { ioSadalit3D(f); });
        ioPieslegt(f, IzvelnesVards(QStringLiteral("Transporta aprēķins pēc algoritma")),
                   [&f] { ioTransports(f); });
    }
    ioPieslegt(f, QStringLiteral("btSummetIezimetos"), [&f] { ioSummet(f); });
    ioPieslegt(f, IzvelnesVards(QStringLiteral("Kases ieņēmumu orderis (bez autonumura)")),
               [&f] { ioKasesOrderis(f, true); });
    ioPieslegt(f, IzvelnesVards(QStringLiteral("Kases ieņēmumu orderis (ar autonumuru)")),
               [&f] { ioKasesOrderis(f, false); });
    ioPieslegt(f, IzvelnesVards(QStringLiteral("Dot pavadzīmei atlaidi no saraksta")),
               [&f] { ioAtlaideNoSaraksta(f); });
    // One calculation object is built here and used again at each click. Shared ownership keeps it
    // alive as long as the connection holding the lambda; a unique_ptr would not do, because
    // std::function needs a callable that can be copied.
    auto vid = std::make_shared<TVidSvPasizm>(*f.Sesija.ZOVADE_DB);
    ioPieslegt(f, IzvelnesVards(QStringLiteral("Pavadzīmes pārdošanas cenas pārtaisīt uz iepirkuma cenām")),
               [&f, vid] { ioIepirkumaCenas(f, *vid); });
    if (!f.Tiesibas.AizliegtaNoapalosana)
        ioPieslegt(
            f,
            IzvelnesVards(QStringLiteral("Apaļot pārdošanas cenu bez PVN ar atlaidi uz 2 zīmēm aiz komata")),
            [&f] { ioApalot(f); });
    // With this policy the field's context menu is made of its own actions, among them the two
    // added below, in place of the usual cut and paste menu.
    f.pzPIECENOJ->setContextMenuPolicy(Qt::ActionsContextMenu);
    const std::pair<const char*, bool> atlaides[] = {
        {"Atlaide summas izteiksmē", false}, {"Tā ir pavadzīmes kopējā summa (pārrēķināt % atlaidi)", true}};
    for (const auto& [teksts, kopa] : atlaides) {
        auto* x = new QAction(QString::fromUtf8(teksts), f.pzPIECENOJ);
        x->setObjectName(IzvelnesVards(QString::fromUtf8(teksts)));
        f.pzPIECENOJ->addAction(x);
        // kopa is captured by copy because the binding ends with the loop turn, and it is written
        // as an initialiser because C++17 does not let a structured binding be captured by plain
        // name.
        QObject::connect(x, &QAction::triggered, &f, [&f, kopa = kopa] { ioPavadzimesAtlaide(f, kopa); });
    }
    ioPieslegt(f, IzvelnesVards(QStringLiteral("Izveidot Inventarizācijas aktu no šīs pavadzīmes")),
               [&f] { ioInventarizacija(f); });
    ioPapildIeraksts(f, QStringLiteral("Pavadzīmes formas"),
                     QStringLiteral("Drukāt pavadzīmes visām iezīmētajām"), [&f] { ioDrukatIezimetas(f); });
    PieslegtIezimetoDruku(f);
    if (f.Tiesibas.VarApmaksat)
        ioPieslegt(f, IzvelnesVards(QStringLiteral("Apmaksāt pavadzīmi")), [&f] { ioApmaksat(f); });
}
