/*
 * Imports a price sheet into the goods list and, if chosen, recalculates prices by formula and
 * writes repricing acts for the departments. The sheet is first read completely into VkRinda
 * values, so a bad number stops the import before any write. Each row is then matched to its goods
 * by 7th article and handled in its own save: goods update, formulas, act lines. The goods are
 * read before that update, which is how the later steps still know the old prices. Row failures
 * are gathered as texts while the import goes on, and log rows follow each commit.
 */
#include "documents/parcenosana/VirselImports.h"
#include "common/aprekini/CenuAlgoritmi.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/rakstitaji/TO_parcpvTable.h"
#include "common/stock/Atlikumi.h"
#include "common/stock/Cenas.h"
#include "documents/parcenosana/LapasSunas.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/OuterValues.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/office/SheetReader.h"
#include "sesija/Atlikumi.h"
#include "sesija/Operacijas.h"
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <array>
#include <map>
#include <optional>

namespace {

// Columns of the sheet (from 1).
constexpr int vkG = 7, vkH = 8, vkCena1 = 9, vkJaunaIepCena = 32;

// The number columns after the sixteen prices, Y to AG, with the goods column each writes.
constexpr std::array<const char*, 9> vkSkaitli = {"LOGISTIKA",  "BONUSS",     "DRN_PROCENTS",
                                                  "TRANSPORTS", "AKCIZNOD",   "APLIMESANA",
                                                  "NET_CENA",   "NEWIEPCENA", "NEWIEPCENA2"};

// A snapshot of the goods from before its row is applied. Price n sits at cenas[n], so element 0
// stays unused.
struct VkPrece {
    int isn = 0;
    QString artikuls, nosaukums, netFormula;
    double nodoklis = 0;
    std::array<double, 17> cenas{}; // 1..16 before the row
};

std::optional<VkPrece> vkAtrast(db::Connection& c, const QString& artikuls7) {
    QString cenas;
    for (int n = 1; n <= 16; ++n)
        cenas += QStringLiteral(", PARDCENA%1").arg(n);
    // the first one found: several goods may share the 7th article
    db::Query q(c, QStringLiteral("SELECT FIRST 1 ISN, ARTIKULS, GNOS, NODOKLIS, NETCENAALGORITM%1 FROM "
                                  "N_KLPREC WHERE ARTIKULS7 = :A ORDER BY ISN")
                       .arg(cenas));
    q.setParam(u"A", artikuls7);
    q.open();
    if (q.eof()) return std::nullopt;
    VkPrece p;
    p.isn = q.field(0).asInt();
    p.artikuls = q.field(1).asString();
    p.nosaukums = q.field(2).asString();
    p.nodoklis = q.field(3).asDouble();
    p.netFormula = q.field(4).asString();
    // Five columns precede the prices in the SELECT, so PARDCENA1 is field 5 and PARDCENA16 is
    // field 20. Adding a column before them shifts this offset.
    for (int n = 1; n <= 16; ++n)
        p.cenas[n] = q.field(4 + n).asDouble();
    return p;
}

// One row's reading: the goods columns it sets and what the later steps need.
struct VkRinda {
    std::vector<std::pair<QString, db::Value>> kolonnas; // in the update's order
    // Holds just the prices whose cells were filled. Being a map, it is walked in rising price
    // number by the formula and reprice steps.
    std::map<int, double> cenas;                         // the given prices by number
    // Has a value only when the cell of column 32 held a number; it decides whether the net price
    // step runs.
    std::optional<double> jaunaIepCena;
    QString akcijasTeksts;
};

// Reads a row; a number cell that is none or an absurd one throws core::Error naming `vieta`.
VkRinda vkLasit(const QVector<QVariant>& r, const core::OuterPlace& vieta) {
    // Nothing is written here, which lets the import check the whole sheet in advance. An empty
    // cell adds no column, so the goods keep their value.
    VkRinda x;
    auto teksts = [&](int n) { return SunasTeksts(LapasSuna(r, n)); };
    // The word END is how the sheet empties a field: it is written as an empty text, unlike an
    // empty cell, which changes nothing.
    auto beigas = [](const QString& t) { return t == QLatin1String("END") ? QString() : t; };
    auto vienaTeksta = [&](int n, const char* kolonna) {
        const QString t = teksts(n);
        if (!t.isEmpty()) x.kolonnas.emplace_back(QString::fromLatin1(kolonna), beigas(t));
    };
    // Joins two neighbouring cells into one field, so 01.05 and 31.05 give 01.05-31.05. Both cells
    // must be filled, even when the first is END, or the field is left alone.
    auto paris = [&](int n, const char* kolonna) {
        const QString no = teksts(n), lidz = teksts(n + 1);
        if (no.isEmpty() || lidz.isEmpty()) return;
        x.kolonnas.emplace_back(QString::fromLatin1(kolonna),
                                no == QLatin1String("END") ? QString() : no + QLatin1Char('-') + lidz);
    };
    // Emptiness is tested first, so a blank cell is skipped and not taken for a bad number. The
    // column name also goes into the error for a cell that cannot be read.
    auto skaitlis = [&](int n, const QString& kolonna) -> std::optional<double> {
        const QVariant v = LapasSuna(r, n);
        if (SunasTeksts(v).isEmpty()) return std::nullopt;
        const auto d = core::outerCellNumber(
            v, vieta, kolonna,
            kolonna == QLatin1String("DRN_PROCENTS") ? core::OuterNumber::Percent : core::OuterNumber::Price);
        if (d) x.kolonnas.emplace_back(kolonna, *d);
        return d;
    };
    vienaTeksta(1, "FIELD3");
    paris(2, "FIELD4");
    vienaTeksta(4, "FIELD5");
    paris(5, "FIELD6");
    // Price n stands in column 8 + n: price 1 in column 9, price 16 in column 24.
    for (int n = 1; n <= 16; ++n)
        if (const auto d = skaitlis(vkCena1 + n - 1, QStringLiteral("PARDCENA%1").arg(n))) x.cenas[n] = *d;
    // Continues at column 25 in the order of vkSkaitli, so reordering that list would send cells
    // to other goods columns. Column 32 is the eighth entry, NEWIEPCENA, and is also kept aside
    // for the formula step.
    for (std::size_t i = 0; i < vkSkaitli.size(); ++i) {
        const int kol = vkCena1 + 16 + int(i);
        const auto d = skaitlis(kol, QString::fromLatin1(vkSkaitli[i]));
        if (kol == vkJaunaIepCena) x.jaunaIepCena = d;
    }
    vienaTeksta(34, "AKCIJAS_VEIDS_1");
    vienaTeksta(35, "AKCIJAS_VEIDS_2");

    // the act's promotion text: the second promotion's kind replaces what the first built
    const QString a = teksts(1), b = teksts(2), cc = teksts(3), d = teksts(4), e = teksts(5), f = teksts(6);
    // A cell takes part in the text only if it is filled and is not END, since a promotion being
    // ended should not name the act.
    auto dots = [](const QString& t) { return !t.isEmpty() && t != QLatin1String("END"); };
    if (dots(a)) x.akcijasTeksts = a + QLatin1Char(' ');
    if (dots(b) && !cc.isEmpty()) x.akcijasTeksts += b + QLatin1Char('-') + cc;
    // Assigns instead of appending. With A, 1, 9 in the first three cells and B, 2, 8 in the next
    // three, the text is first A 1-9 and ends as B 2-8.
    if (dots(d)) x.akcijasTeksts = d + QLatin1Char(' ');
    if (dots(e) && !f.isEmpty()) x.akcijasTeksts += e + QLatin1Char('-') + f;
    return x;
}

// Needs at least one column, as the SET list would otherwise be empty and the statement invalid;
// the import skips such rows beforehand.
void vkAtjaunotPreci(db::Connection& c, int prece, const VkRinda& x) {
    // column names come from the fixed lists above, values are bound
    QStringList set;
    for (std::size_t i = 0; i < x.kolonnas.size(); ++i)
        set << x.kolonnas[i].first + QStringLiteral(" = :V%1").arg(i);
    db::Query q(
        c, QStringLiteral("UPDATE N_KLPREC SET %1 WHERE ISN = :ISN").arg(set.join(QStringLiteral(", "))));
    // Uses the same index as the loop above, so parameter V0 belongs to the first column, V1 to
    // the second and so on.
    for (std::size_t i = 0; i < x.kolonnas.size(); ++i)
        q.setParam(QStringLiteral("V%1").arg(i), x.kolonnas[i].second);
    q.setParam(u"ISN", prece);
    q.exec();
}

// PIECENn: the price without VAT over the net price, in percent above it.
double vkPiecenojums(double cenaArPvn, double nodoklis, double net) {
    // A price of 12.10 with 21 percent VAT is 10 without it; over a net price of 8 that gives 25.
    // The net price must not be zero, which both callers check.
    return cenaArPvn / (1 + nodoklis / 100) / net * 100 - 100;
}

// The formula steps; answers whether the NET price was recomputed.
bool vkFormulas(db::Connection& c, const Lietotajs& l, const VkPrece& p, const VkRinda& x, bool netSolis) {
    // Expects the row's values to be stored already, since the recalculation and the queries work
    // on N_KLPREC and not on the sheet.
    TCenuAlgoritmuAprekins a(c, l, RakstitajaVeids::Parcenosana, Darbiba::Jauns);
    for (const auto& [n, v] : x.cenas) {
        a.ParrekinatCenasPecAlgoritma(p.isn, n, n, true);
        // Read again after the recalculation, so the markup rests on the values now stored and not
        // on the snapshot in p.
        db::Query q(
            c, QStringLiteral("SELECT NET_CENA, NODOKLIS, PARDCENA%1 FROM N_KLPREC WHERE ISN = :P").arg(n));
        q.setParam(u"P", p.isn);
        q.open();
        const double net = q.field(0).asDouble();
        // Without a positive net price there is nothing to divide by, and the old markup stays.
        if (net > 0) {
            const double pc = vkPiecenojums(q.field(2).asDouble(), q.field(1).asDouble(), net);
            q.close();
            db::Query u(c, QStringLiteral("UPDATE N_KLPREC SET PIECEN%1 = :V WHERE ISN = :P").arg(n));
            u.setParam(u"V", pc).setParam(u"P", p.isn);
            u.exec();
        }
    }
    // The net price is recalculated only when the setting asks for it and the row gives a
    // NEWIEPCENA above zero. A missing cell counts as 0 and ends here.
    if (!netSolis || x.jaunaIepCena.value_or(0) <= 0) return false;
    // Goods without a formula get a net price of 0, and the markup update further down is then
    // skipped.
    const double net = p.netFormula.isEmpty() ? 0 : SpecialaCena(c, p.netFormula, p.isn, 0, 0.0);
    {
        db::Query u(c, QStringLiteral("UPDATE N_KLPREC SET NET_CENA = :V WHERE ISN = :P"));
        u.setParam(u"V", net).setParam(u"P", p.isn);
        u.exec();
    }
    // Prices 1 and 5 are recalculated after NET_CENA has been stored, so the new net price is
    // already in the table.
    a.ParrekinatCenasPecAlgoritma(p.isn, 1, 1, false);
    a.ParrekinatCenasPecAlgoritma(p.isn, 5, 5, false);
    if (net != 0) {
        db::Query u(c, QStringLiteral("UPDATE N_KLPREC SET PIECEN3 = :C3, PIECEN4 = :C4, PIECEN6 = :C6, "
                                      "PIECEN7 = :C7 WHERE ISN = :P"));
        // The sheet's price is used when it is given and not zero, otherwise the one from before
        // the row. If the row fills only price 3, the markups of 4, 6 and 7 come from the old
        // prices over the new net price.
        for (int n : {3, 4, 6, 7}) {
            const auto it = x.cenas.find(n);
            const double cena = it != x.cenas.end() && it->second != 0 ? it->second : p.cenas[n];
            u.setParam(QStringLiteral("C%1").arg(n), vkPiecenojums(cena, p.nodoklis, net));
        }
        u.setParam(u"P", p.isn);
        u.exec();
    }
    return true;
}

// The reprice steps: answers the act lines written; departments without the goods are listed.
int vkParcenot(TMainFormDati& sesija, db::Connection& c, const Lietotajs& lietotajs,
               const FirmasIestatijumi& firma, const VkPrece& p, const VkRinda& x, const QString& g,
               const QString& h, QStringList& kludas) {
    int rindas = 0;
    const QDate sodien = core::today();
    // One writer serves the departments of this row and is saved once after the loops.
    TO_parcpvTable w(c, lietotajs, firma);
    for (const auto& [n, jauna] : x.cenas) {
        std::vector<std::pair<int, QString>> nodalas;
        {
            // A department follows one price number, its CENKODS, so a changed price 2 concerns
            // only departments whose CENKODS is 2.
            db::Query q(c, QStringLiteral("SELECT ISN, GNOS FROM N_DEPART WHERE CENKODS = :N ORDER BY ISN"));
            q.setParam(u"N", n);
            for (q.open(); !q.eof(); q.next())
                nodalas.emplace_back(q.field(0).asInt(), q.field(1).asString());
        }
        for (const auto& [nodala, nosaukums] : nodalas) {
            const bool sortiments =
                db::scalar<int>(c,
                                QStringLiteral("SELECT COUNT(*) FROM O_SORTIMENTS WHERE ISNODALA = :N AND "
                                               "ISPRGRUPA_PRECE = :P AND FLAG = 2"),
                                {{QStringLiteral("N"), nodala}, {QStringLiteral("P"), p.isn}}) > 0;
            // Goods qualify by belonging to the department's assortment or by being in stock. A
            // department that fails both is noted and passed over; the row still succeeds for the
            // others.
            if (!sortiments && TekosaisAtlikums(sesija, p.isn, nodala, QStringLiteral("K")) <= 0) {
                kludas << QStringLiteral("Prece nav sortimentā vai nav atlikumā nodaļai ") + nosaukums +
                              QStringLiteral(" 7. artikuls : ") + g + QStringLiteral(" zovade nosaukums : ") +
                              h;
                continue;
            }
            w.AtrastAktu(nodala, QStringLiteral("NO Virsel EXCEL"), sodien, 0, x.akcijasTeksts);
            w.ARTIKULS.clear();
            w.ARTIKULS2.clear();
            w.ISPRECE = p.isn;
            // The quantity is never below 1, so goods listed in the assortment without stock still
            // get a line: stock 0 gives 1, stock 12 gives 12.
            w.DAUDZUMS = qMax(1.0, TekosaisAtlikums(sesija, p.isn, nodala, QStringLiteral("F")));
            // Comes from the snapshot, because the goods list already contains the new price by
            // now.
            w.CENA_NO = p.cenas[n];
            w.CENA_UZ = jauna;
            w.NEWIEPCENA = w.NEWIEPCENA_NO = 0;
            w.KADA_CENA = n;
            w.MainitCenas = false; // the goods list already holds the new price
            w.O_PARCPRInsert();
            ++rindas;
        }
    }
    w.Saglabat();
    return rindas;
}

QString vkKluda(const QString& g, const QString& h, const QString& iemesls) {
    return QStringLiteral("Kļūda mainot datus N_KLPREC 7. artikuls : ") + g +
           QStringLiteral(" Nosaukums : ") + h + QStringLiteral(" Error : ") + iemesls;
}

} // namespace

VirselImportaRezultats VirselImports(TMainFormDati& sesija, db::Connection& c, const Lietotajs& lietotajs,
                                     const FirmasIestatijumi& firma, const QString& fails,
                                     const VirselImportaIzvele& izvele) {
    PrasitTiesibas(lietotajs, RakstitajaVeids::Parcenosana, Darbiba::Jauns);
    office::SheetTable lapa;
    QString kluda;
    if (!office::SheetReader::readSheet(fails, {}, lapa, &kluda)) throw core::Error(kluda);
    // A missing settings row yields an empty text, which is not T, so the net price step is then
    // off.
    const bool netSolis =
        db::scalar<QString>(c, QStringLiteral("SELECT FIRST 1 RECALC_PIEC_1_2 FROM N_ISI2 ORDER BY ISN"), {},
                            QString()) == QLatin1String("T");
    // every row's numbers are read before anything is written: one that is none refuses the sheet
    const QString vards = QFileInfo(fails).fileName();
    // Keeps one entry per sheet row, empty for rows without a 7th article, so that the index
    // matches lapa.rows in the second loop. Numbers in those empty entries are not checked.
    std::vector<std::optional<VkRinda>> lasitas;
    for (qsizetype i = 0; i < lapa.rows.size(); ++i)
        lasitas.push_back(SunasTeksts(LapasSuna(lapa.rows[i], vkG)).isEmpty()
                              ? std::nullopt
                              : std::optional<VkRinda>(vkLasit(lapa.rows[i], {vards, int(i + 2)})));
    VirselImportaRezultats r;
    for (qsizetype i = 0; i < lapa.rows.size(); ++i) {
        const QVector<QVariant>& rinda = lapa.rows[i];
        const QString g = SunasTeksts(LapasSuna(rinda, vkG)), h = SunasTeksts(LapasSuna(rinda, vkH));
        if (g.isEmpty()) {
            r.kludas << QStringLiteral("Precei nav 7. artikula. Nosaukums ") + h;
            continue;
        }
        const std::optional<VkPrece> p = vkAtrast(c, g);
        if (!p) {
            r.kludas << QStringLiteral("Precei nav atrasta preču sarakstā. 7. artikuls : ") + g +
                            QStringLiteral(" Nosaukums : ") + h;
            continue;
        }
        // Has a value here, as rows without a 7th article have already left the loop.
        const VkRinda& x = *lasitas[i];
        if (x.kolonnas.empty()) {
            r.kludas << vkKluda(g, h, QStringLiteral("rindā nav neviena maināma lauka"));
            continue;
        }
        QStringList rindasKludas;
        int aktuRindas = 0;
        bool net = false;
        // Each row is a save of its own: a core::Error undoes this row alone, while rows committed
        // earlier remain. Other exception types are not caught and end the import.
        try {
            db::SaveScope save(c);
            // Must come first, because the formula step reads the new values back from the goods
            // list.
            vkAtjaunotPreci(c, p->isn, x);
            if (izvele.formulas) net = vkFormulas(c, lietotajs, *p, x, netSolis);
            if (izvele.parcenot)
                aktuRindas = vkParcenot(sesija, c, lietotajs, firma, *p, x, g, h, rindasKludas);
            save.commit();
        } catch (const core::Error& e) {
            // The row's department notes are dropped along with its counts, since the acts they
            // speak of were undone.
            r.kludas << vkKluda(g, h, e.message());
            continue;
        }
        // Counted after the commit, so the totals cover only rows that were kept.
        ++r.preces;
        r.aktuRindas += aktuRindas;
        r.kludas << rindasKludas;
        InsertOperacija(sesija, QStringLiteral("L"), p->nosaukums.left(15), QStringLiteral("N_KLPREC"),
                        core::today(), p->isn,
                        QStringLiteral("No Virsel Excel pārcenošanā ") + p->artikuls + QLatin1Char('|') +
                            p->nosaukums,
                        {}, p->isn);
        if (net)
            InsertOperacija(
                sesija, QStringLiteral("MAINA NO NET_CENA"), p->nosaukums, QStringLiteral("N_KLPREC"),
                core::today(), p->isn,
                QStringLiteral("Mainot 1. jauno iep.cenu pārrēķināt 1. un 5. pārdošanas cenu, NET "
                               "cenu un piecenojumus 3.,4.,6.,7 cenām"),
                {}, p->isn);
    }
    return r;
}

QStringList VirselRindasLauki(const QVector<QVariant>& rinda, const QString& vards, int nr) {
    QStringList r;
    // Uses the same reader as the import, so the names and their order match what the update would
    // set, and a bad number throws here too. The temporary row lives until the loop ends because
    // the loop binds to its member.
    for (const auto& [kolonna, vertiba] : vkLasit(rinda, {vards, nr}).kolonnas)
        r << kolonna;
    return r;
}

QString SaglabatVirselKludas(const QStringList& kludas, const QString& mape) {
    const QString cels = QDir(mape).filePath(QStringLiteral("Virsel_ParcenImportsError.err"));
    // QSaveFile writes to a temporary file and replaces the earlier list only on commit, so a
    // failed write leaves the old one in place.
    QSaveFile f(cels);
    if (!f.open(QIODevice::WriteOnly)) throw core::Error(QStringLiteral("Nevar ierakstīt failu ") + cels);
    for (const QString& k : kludas)
        f.write(k.toUtf8() + "\r\n");
    // Write errors inside the loop are not tested there; they make commit return false and are
    // reported here.
    if (!f.commit()) throw core::Error(QStringLiteral("Nevar ierakstīt failu ") + cels);
    return cels;
}
