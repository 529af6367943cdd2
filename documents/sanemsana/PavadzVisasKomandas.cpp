/*
 * Connects the whole-waybill commands of the register to handlers that share one course: find the
 * waybill or marked rows, run the operation, show a refusal or an error, then reload what changed.
 * The handlers share the global o_pavadzDati, whose O_PAVADZ is the waybill list and O_PRECE the
 * lines of the shown waybill, and they return at once while it is null. A refusal comes back as a
 * PavadzKluda with a non-zero nr, while database failures arrive as core::Error and go to
 * MyErrorHandle. Reloads come last, after the operation has finished, so the grids show what is
 * stored.
 */
#include "documents/sanemsana/PavadzVisasKomandas.h"
#include "common/data/Kludas.h"
#include "common/data/Valodas.h"
#include "documents/sanemsana/ApvienotSadalit.h"
#include "documents/sanemsana/AtgrNoStarpibam.h"
#include "documents/sanemsana/IepCenuParrekini.h"
#include "documents/sanemsana/PardotVisu.h"
#include "documents/sanemsana/ParvietotVisuForm.h"
#include "documents/sanemsana/PavadzDrukas.h"
#include "documents/sanemsana/PavadzForm.h"
#include "documents/sanemsana/PieskIzmaksas.h"
#include "documents/sanemsana/SanemNoPasutijumiem.h"
#include "documents/sanemsana/SanemSummuInfo.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Sql.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Modal.h"
#include "sesija/Kludas.h"
#include <QPushButton>

namespace {

// An empty `forma` means the text has no translation entry and is shown as it stands, as with the
// "waybill not found" refusal of PieskIzmAizliegums.
void pvkZina(const QString& forma, const QString& atslega, const QString& teksts) {
    ui::msg().show(forma.isEmpty() ? teksts : TranslateLine(forma, atslega, teksts));
}

// The waybill whose lines are shown, else the current one of the list.
int pvkPavadzime(const To_pavadz* f) {
    return f->RinduPavadzISN ? f->RinduPavadzISN : PavadzDrukasIsn(f);
}

// One price recalculation as a menu command: `komanda` is both the command name to connect and the
// place named in an error report, and `atslega` with `jautajums` give the translation key and the
// built-in text of the question.
struct PvkParrekins {
    const char* komanda;
    IepCenuParrekins veids;
    const char* atslega;
    const char* jautajums;
};

// Has to stay at namespace scope, because the connected commands keep references to these rows for
// as long as the form lives.
const PvkParrekins pvkParrekini[] = {
    {"ParrekinatMainaKursu", IepCenuParrekins::MainaKursu, "ParrekinIepCenasQ1",
     "Vai pārrēķināt valūtas kursu ?"},
    {"ParrekinatNemainaKursu", IepCenuParrekins::NemainaKursu, "PrintIepCenasQ1",
     "Vai tiešām vēlaties pārrēķināt iepirkuma cenu pēc tekošā valūtas kursa ?"},
    {"ParrekinatNoPrecem", IepCenuParrekins::NoPrecem, "PrintIepCenaQ1",
     "Vai tiešām vēlaties pārrēķināt iepirkuma cenu ?"},
    {"Pap3No2", IepCenuParrekins::Pap3No2, "PrintPapildcenaQ1",
     "Vai tiešām vēlaties pārrēķināt 3. paildcenu ?"},
    {"Pap2No3", IepCenuParrekins::Pap2No3, "PrintPapildcenaQ2",
     "Vai tiešām vēlaties pārrēķināt 2. paildcenu ?"},
};

// Runs one row of the table above: refusal check, question, recalculation, then reload of the
// lines and totals. Each early return leaves the grids as they were, so the code after the try
// block runs only after a successful recalculation.
void pvkParrekinat(To_pavadz* f, const PvkParrekins& p) {
    const int h = pvkPavadzime(f);
    if (h == 0 || !o_pavadzDati) return;
    if (p.veids == IepCenuParrekins::NemainaKursu && !f->DrikstLabot) return;
    try {
        // refused before the question, so a locked waybill asks nothing
        const PavadzKluda aizliegums = PieskIzmAizliegums(f->Sesija, o_pavadzDati->conn(), h);
        if (aizliegums.nr != 0) {
            pvkZina(aizliegums.forma, aizliegums.atslega, aizliegums.teksts);
            return;
        }
        // No is the default button, so pressing Enter by habit changes no prices.
        if (ui::msg().ask(TranslateLine(QStringLiteral("To_pavadz"), QString::fromLatin1(p.atslega),
                                        QString::fromUtf8(p.jautajums)),
                          QString(), ui::Yes | ui::No, ui::No) != ui::Yes)
            return;
        // Drops an unfinished line edit first; the recalculation rewrites stored prices, and an
        // edit begun on the old price must not be posted over them.
        o_pavadzDati->O_PRECE.cancelPending();
        const PavadzKluda k = ParrekinatIepCenas(f->Sesija, o_pavadzDati->conn(), h, p.veids);
        if (k.nr != 0) {
            pvkZina(k.forma, k.atslega, k.teksts);
            return;
        }
    } catch (const core::Error& e) {
        MyErrorHandle(f->Sesija, QStringLiteral("To_pavadz::%1").arg(QString::fromLatin1(p.komanda)),
                      e.message());
        return;
    }
    f->MakeO_ZOVADEQL(0);
    f->RaditPavadzimesSummas();
    if (p.veids == IepCenuParrekins::NemainaKursu)
        pvkZina(QStringLiteral("o_pavadz"), QStringLiteral("PrintIepCenas"),
                QStringLiteral("Jaunais valūtas kurss piešķirts !!!"));
}

// Shows the sums of the current waybill in a modal window; the pending edit is dropped first so
// the window reads the stored row. Nothing is reloaded afterwards.
void pvkSummuInfo(To_pavadz* f) {
    if (!o_pavadzDati) return;
    o_pavadzDati->O_PAVADZ.cancelPending();
    TSanemSummuInfo* w = GetSanemSummuInfo(f);
    w->Radit(o_pavadzDati->O_PAVADZ);
    ui::modal().run(*w);
}

// Opens the sell-everything window for the current list row, not for the waybill whose lines are
// shown, since the check below reads its fields from that same row of O_PAVADZ.
void pvkPardotVisu(To_pavadz* f) {
    const int h = PavadzDrukasIsn(f);
    if (h == 0 || !o_pavadzDati) return;
    db::DataSet& g = o_pavadzDati->O_PAVADZ;
    // Either key above 0 is enough to refuse: one outgoing or one transfer document already stands
    // for the whole waybill.
    if (g.field(u"ISPAVOUT").asInt() > 0 || g.field(u"ISPARVPAV").asInt() > 0) {
        pvkZina(QStringLiteral("o_pavadz"), QStringLiteral("PardotVisu"),
                QStringLiteral("Visa pavadzīme jau ir izrakstīta vai pārvietota !!!"));
        return;
    }
    TPardotVisu* w = GetPardotVisu(f, f->Sesija);
    w->Sagatavot(h, f->LietotajaNodalas);
    ui::modal().run(*w);
    // The reload runs however the window was closed, because its result is not looked at here;
    // passing `h` hands the list the waybill it was on.
    f->MakeO_PAVADZSQL(h, false);
}

// Makes a return waybill from price differences. The question is passed in as a callback, so
// AtgriesanaNoStarpibam decides if and when it is asked. Three endings are told apart: a refusal
// is shown, a non-zero `atgpav` is reported as created, and neither of them ends in silence.
void pvkAtgriesana(To_pavadz* f) {
    const int h = PavadzDrukasIsn(f);
    if (h == 0 || !o_pavadzDati) return;
    try {
        const AtgrStarpibuRezultats r = AtgriesanaNoStarpibam(f->Sesija, o_pavadzDati->conn(), h, [] {
            return ui::msg().ask(
                       TranslateLine(QStringLiteral("To_pavadz"), QStringLiteral("IzveidotAtgrQ1"),
                                     QStringLiteral("Vai veidot atgriešanas pavadzīmi no cenu starpībām ?")),
                       QString(), ui::Yes | ui::No, ui::No) == ui::Yes;
        });
        if (r.kluda.nr != 0)
            pvkZina(r.kluda.forma, r.kluda.atslega, r.kluda.teksts);
        else if (r.atgpav != 0)
            pvkZina(QStringLiteral("o_pavadz"), QStringLiteral("IzveidotAtgr3"),
                    QStringLiteral("Atgriešana izveidota ar cenu starpībām !!!"));
    } catch (const core::Error& e) {
        MyErrorHandle(f->Sesija, QStringLiteral("To_pavadz::AtgriesanaNoStarpibam"), e.message(), e.detail());
    }
}

// Opens the transfer window for one marked waybill after another. The marked keys are copied
// before the first window opens, so the loop does not depend on the grid's marks staying as they
// were.
void pvkParvietot(To_pavadz* f) {
    if (!o_pavadzDati) return;
    const std::vector<qint64> atzimetas = f->grdO_PAVADZ->markedKeys();
    if (atzimetas.empty()) {
        pvkZina(QStringLiteral("o_pavadz"), QStringLiteral("ParvietotVisu1"),
                QStringLiteral("Jābūt iezīmētai vismaz vienai pavadzīmei, lai pārvietotu !!!"));
        return;
    }
    // The current waybill is remembered before the windows run, so that the one reload at the end
    // can be given it.
    const int paliek = PavadzDrukasIsn(f);
    // The try block sits inside the loop, so a refusal or an error on one waybill does not stop
    // the rest: with three marked and the second refused, windows open for the first and the
    // third.
    for (const qint64 h : atzimetas) {
        try {
            const QString atteikums = ParvietotVisuAtteikums(o_pavadzDati->conn(), int(h));
            if (!atteikums.isEmpty()) {
                ui::msg().show(atteikums);
                continue;
            }
            TParvietotVisu* w = GetParvietotVisu(f, f->Sesija);
            w->Sagatavot(int(h));
            ui::modal().run(*w);
        } catch (const core::Error& e) {
            MyErrorHandle(f->Sesija, QStringLiteral("To_pavadz::ParvietotIezimetas"), e.message(),
                          e.detail());
        }
    }
    f->MakeO_PAVADZSQL(paliek, false);
}

// Merges the marked waybills into the current one, `merkis`. The question is a callback here too,
// so ApvienotPavadzimes can make its own checks before asking.
void pvkApvienot(To_pavadz* f) {
    if (!o_pavadzDati) return;
    const int merkis = PavadzDrukasIsn(f);
    std::vector<int> atzimetas;
    for (const qint64 h : f->grdO_PAVADZ->markedKeys())
        atzimetas.push_back(int(h));
    try {
        o_pavadzDati->O_PAVADZ.cancelPending();
        const PavadzApvienosanasRezultats r =
            ApvienotPavadzimes(f->Sesija, o_pavadzDati->conn(), merkis, atzimetas, [] {
                return ui::msg().ask(
                           TranslateLine(
                               QStringLiteral("To_pavadz"), QStringLiteral("ApvienotIezimetasQ1"),
                               QStringLiteral("Vai tiešām vēlaties apvienot iezīmētās pavadzīmes ?")),
                           QString(), ui::Yes | ui::No, ui::No) == ui::Yes;
            });
        if (r.kluda.nr != 0) {
            pvkZina(r.kluda.forma, r.kluda.atslega, r.kluda.teksts);
            return;
        }
        // Nothing merged and nothing refused ends without a message or a reload.
        if (r.apvienotas == 0) return;
    } catch (const core::Error& e) {
        MyErrorHandle(f->Sesija, QStringLiteral("To_pavadz::ApvienotIezimetas"), e.message(), e.detail());
        return;
    }
    pvkZina(QStringLiteral("o_parpav"), QStringLiteral("ApvienotIzemetos2"),
            QStringLiteral("Pavadzīmes apvienotas"));
    f->MakeO_PAVADZSQL(merkis, false);
}

// Splits the current line into single pieces through SadalitPaGabaliem, then reloads the lines and
// totals and gives the focus back to the line grid.
void pvkSadalit(To_pavadz* f) {
    if (!o_pavadzDati) return;
    db::DataSet& r = o_pavadzDati->O_PRECE;
    if (!r.active() || r.isEmpty()) return;
    // The key is read before the pending edit is dropped and is used twice, for the split and for
    // the reload.
    const int rinda = r.field(u"ISN").asInt();
    try {
        r.cancelPending();
        const SadalisanasRezultats s =
            SadalitPaGabaliem(f->Sesija, o_pavadzDati->conn(), f->Sesija.LietotajaVards, rinda);
        if (s.kluda.nr != 0) {
            pvkZina(s.kluda.forma, s.kluda.atslega, s.kluda.teksts);
            return;
        }
    } catch (const core::Error& e) {
        MyErrorHandle(f->Sesija, QStringLiteral("To_pavadz::SadalitPa1"), e.message(), e.detail());
        return;
    }
    f->MakeO_ZOVADEQL(rinda);
    f->RaditPavadzimesSummas();
    f->grdO_PRECE->setFocus();
}

// Receives goods against orders into the shown waybill. The lock is checked before the window
// opens, so nobody fills it in for a waybill that would be refused.
void pvkNoPasutijumiem(To_pavadz* f) {
    const int h = pvkPavadzime(f);
    if (h == 0 || !o_pavadzDati) return;
    try {
        const PavadzKluda aizliegums = PieskIzmAizliegums(f->Sesija, o_pavadzDati->conn(), h);
        if (aizliegums.nr != 0) {
            pvkZina(aizliegums.forma, aizliegums.atslega, aizliegums.teksts);
            return;
        }
        o_pavadzDati->O_PRECE.cancelPending();
        TPasutAtlaseSanemSummari* w = GetPasutAtlaseSanemSummari(f, f->Sesija);
        // The window gets the waybill's client key, read afresh from the database; 0 stands in
        // when no client is found.
        w->Sagatavot(o_pavadzDati->conn(), h,
                     db::scalar<int>(o_pavadzDati->conn(),
                                     QStringLiteral("SELECT ISKLIENT FROM O_PAVADZ WHERE ISN = :H"),
                                     {{"H", h}}, 0));
        ui::modal().run(*w);
    } catch (const core::Error& e) {
        MyErrorHandle(f->Sesija, QStringLiteral("To_pavadz::NoPasutijumiem"), e.message(), e.detail());
        return;
    }
    f->MakeO_ZOVADEQL(0);
    f->RaditPavadzimesSummas();
}

// The stored totals of the marked waybills on the button.
void pvkSummet(To_pavadz* f) {
    if (!o_pavadzDati) return;
    // Row numbers are taken instead of keys, because the totals are read straight from the loaded
    // rows by position.
    const std::vector<int> rindas = f->grdO_PAVADZ->markedRows();
    if (rindas.empty()) {
        pvkZina(QStringLiteral("o_pavadz"), QStringLiteral("btSummetClick"),
                QStringLiteral("Nav iezīmēti ieraksti summēšanai !!!"));
        return;
    }
    double summa = 0;
    for (int r : rindas)
        summa += o_pavadzDati->O_PAVADZ.value(r, u"KOPSUMMA").toDouble();
    // Rounds once, after adding, so rounding errors do not pile up: totals of 10.25 and 4.75 give
    // "Summa=15.00". The text stays on the button until the next click and does not follow later
    // changes of the marks.
    f->btSummet->setText(QStringLiteral("Summa=") + core::formatFloat(u"0.00", core::roundMoney(summa)));
}

} // namespace

// Call once per form: a second call would connect the sum button again and add up twice per click.
// The form is the context object of that connection, so Qt drops it when the form is destroyed.
void SavienotPavadzVisasKomandas(To_pavadz* f) {
    f->btSummet->setEnabled(true);
    QObject::connect(f->btSummet, &QPushButton::clicked, f, [f] { pvkSummet(f); });
    SavienotPavadzKomandu(f, "NoPasutijumiem", [f] { pvkNoPasutijumiem(f); });
    SavienotPavadzKomandu(f, "ApvienotIezimetas", [f] { pvkApvienot(f); });
    SavienotPavadzKomandu(f, "SadalitPa1", [f] { pvkSadalit(f); });
    SavienotPavadzKomandu(f, "SummuInformacija", [f] { pvkSummuInfo(f); });
    SavienotPavadzKomandu(f, "IzrakstitVisu", [f] { pvkPardotVisu(f); });
    SavienotPavadzKomandu(f, "AtgriesanaNoStarpibam", [f] { pvkAtgriesana(f); });
    SavienotPavadzKomandu(f, "ParvietotIezimetas", [f] { pvkParvietot(f); });
    // `p` is captured by reference and used long after this loop ends, which works because it
    // refers to an element of the static table and not to a local copy.
    for (const PvkParrekins& p : pvkParrekini)
        SavienotPavadzKomandu(f, p.komanda, [f, &p] { pvkParrekinat(f, p); });
}
