/*
 * Builds the SQL for sales by goods and clients and for gross profit by clients and months, and
 * writes the results as semicolon-separated files. The two sales reports read through
 * LasitTabulas, which turns rows grouped by goods item and client into tables with a column group
 * per client, and then send the cells straight to disk. The monthly report gathers its lines in
 * memory and saves them at the end. A selection condition appears twice, in the SQL text and in a
 * bind call, and both must use the same prefix (ATL, ATP or ATG); Periods has to set the two dates
 * before a query is opened.
 */
#include "reports/atskzovade/AtskZovadeKlientuFaili.h"

#include "common/atlase/AtlasesNosacijumi.h"
#include "common/data/Atlase.h"
#include "common/data/Valodas.h"
#include "common/helpers/Datumi.h"
#include "common/output/Excelexport.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/office/CsvWriter.h"
#include "platform/registry/RegKey.h"

#include <QDateTime>
#include <QHash>
#include <QTime>
#include <algorithm>
#include <array>
#include <vector>

namespace klientufaili {

// The prefix names the condition's parameters. The later bind call must be given the same one, and
// two conditions in one statement need different ones.
QString UnAtlase(const db::Condition& c, const db::ColumnList& k, const QString& prefikss) {
    return c.andSql(k, prefikss);
}

// Approved is every flag other than 'T', an empty or missing one included.
QString Apstiprinasana(int a, const QString& tabula) {
    // In SQL a NULL flag compared with <> 'T' is unknown and would drop the row, hence the
    // separate IS NULL test. A value of `a` other than 1 or 2 adds no condition, so both kinds of
    // documents are read.
    if (a == 1) return QStringLiteral(" AND (%1.NELEGALIZ IS NULL OR %1.NELEGALIZ <> 'T')").arg(tabula);
    if (a == 2) return QStringLiteral(" AND %1.NELEGALIZ = 'T'").arg(tabula);
    return {};
}

// Both ends are midnight, so BETWEEN takes in the last day for dates stored without a time of day.
void Periods(db::Query& q, const KlientuFailuPieprasijums& p) {
    q.setParam(u"DAT_NO", QDateTime(p.no, QTime(0, 0)));
    q.setParam(u"DAT_LIDZ", QDateTime(p.lidz, QTime(0, 0)));
}

QString Sk(double v) {
    // most cells of a goods-by-clients table are zeros: their text is made once per separator
    static QChar atdalitajs;
    static QString nulle;
    // Negative zero also compares equal to 0 and so gets the text made from 0.0. A small value
    // such as 0.0001 is not zero here and goes through formatFloat.
    if (v == 0) {
        if (nulle.isEmpty() || atdalitajs != core::decimalSeparator()) {
            atdalitajs = core::decimalSeparator();
            nulle = core::formatFloat(u"0.000", 0.0);
        }
        // QString shares its data between copies, so returning the kept text costs no new
        // allocation per cell.
        return nulle;
    }
    return core::formatFloat(u"0.000", v);
}

// Writes the lines into the report folder in the program's code page; throws when the file cannot be
// written, so that no success is reported for it.
QString Saglabat(const QString& nosaukums, const QVector<QStringList>& rindas) {
    office::CsvWriter w = CsvRakstitajs();
    for (const QStringList& r : rindas)
        w.addLine(r);
    return Saglabat(nosaukums, w);
}

office::CsvWriter CsvRakstitajs() {
    // 65001 is the Windows number for UTF-8; with another code page the text is written in 1257,
    // the Baltic one.
    return office::CsvWriter(QLatin1Char(';'), CsvKodaLapa() == 65001 ? office::TextEncoding::Utf8
                                                                      : office::TextEncoding::Cp1257);
}

// Starts a file whose cells are written as they are made. The caller must end it with Pabeigt; the
// returned path is what it lists in its result.
QString Atvert(office::CsvWriter& w, const QString& nosaukums) {
    const QString cels = DokumentuIzvade::PilnsCels(nosaukums);
    QString kluda;
    if (!w.open(cels, &kluda)) throw core::Error(kluda);
    return cels;
}

// Throws when the file cannot be completed, so a caller that finishes its files before setting its
// message cannot report a false success.
void Pabeigt(office::CsvWriter& w) {
    QString kluda;
    if (!w.finish(&kluda)) throw core::Error(kluda);
}

// For a writer that already holds the whole content; the streamed files use Atvert and Pabeigt
// instead.
QString Saglabat(const QString& nosaukums, const office::CsvWriter& w) {
    const QString cels = DokumentuIzvade::PilnsCels(nosaukums);
    QString kluda;
    if (!w.save(cels, &kluda)) throw core::Error(kluda);
    return cels;
}

// Maps the column keys of the selection conditions to the tables of one query, so that one
// condition serves both sales and returns: ISPRECE becomes O_PRCOUT.ISPRECE with the sales tables
// and O_ATGPRC.ISPRECE with the return tables. `galva` is the document table and `rindas` its line
// table.
db::ColumnList AtlasesKolonnas(const QString& galva, const QString& rindas, const QString& klGrupa) {
    db::ColumnList k;
    k.add(QStringLiteral("ISNODALA"), galva + QStringLiteral(".ISNODALA"))
        .add(QStringLiteral("ISPRGRUPA"), QStringLiteral("N_KLPREC.ISPRGRUPA"))
        .add(QStringLiteral("ISPRECE"), rindas + QStringLiteral(".ISPRECE"))
        .add(QStringLiteral("ISKLIENT"), galva + QStringLiteral(".ISKLIENT"))
        .add(QStringLiteral("ISKLGRUPA"), klGrupa)
        .add(QStringLiteral("ISAGENTS"), galva + QStringLiteral(".ISAGENTS"));
    // The extra groups are keyed by their qualified name, unlike the bare keys above, so key and
    // column are the same text.
    for (const char* g : {"N_KLPREC.ISPAPILDGRUP1", "N_KLPREC.ISPAPILDGRUP2", "N_KLPREC.ISPAPILDGRUP3"})
        k.add(QString::fromLatin1(g), QString::fromLatin1(g));
    return k;
}

} // namespace klientufaili

using namespace klientufaili;

namespace {

// Price with its percentage added, times quantity, then changed by SKONTO_ATL percent, missing
// percentages counting as 0. The second percentage is added too, so a reduction is a negative
// number: price 10, PIECENOJ 20, quantity 3 and SKONTO_ATL -5 give 10 * 1.2 * 3 * 0.95 = 34.2.
const QString kPardBezPvn = QStringLiteral("SUM((O_PRCOUT.CENA*(1+COALESCE(O_PRCOUT.PIECENOJ,0)/"
                                           "100)*O_PRCOUT.DAUDZUMS)*(1.00+COALESCE(O_PRCOUT.SKONTO_ATL,0)/"
                                           "100.00))");

db::ColumnList PardosanasKolonnas() {
    return AtlasesKolonnas(QStringLiteral("O_PAVOUT"), QStringLiteral("O_PRCOUT"),
                           QStringLiteral("N_KLIENT.ISKLGRUPA"));
}

db::ColumnList AtgriesanasKolonnas() {
    return AtlasesKolonnas(QStringLiteral("O_ATGPAV"), QStringLiteral("O_ATGPRC"),
                           QStringLiteral("N_KLIENT.ISKLGRUPA"));
}

// ---- sales by goods and clients ----

// The selection of the sales query in its two places: the waybill's department, goods, client and client
// group on the lines as they are summed, the goods' groups on the goods card, which is read once per
// summed row instead of once per line.
db::Condition RealizRinduAtlase(const KlientuFailuPieprasijums& p) {
    // Goes into the inner query under the prefix ATL; what needs the goods card is left to
    // RealizPrecuAtlase.
    return VeidotAtlasesWhere({p.nodalas, p.preces, p.klienti, p.klGrupas});
}
// Goes into the outer query under the prefix ATP, where N_KLPREC is joined.
db::Condition RealizPrecuAtlase(const KlientuFailuPieprasijums& p) {
    return VeidotAtlasesWhere({p.grupas, p.papild1, p.papild2, p.papild3});
}

// The sales lines of the period summed per goods item and client (and agent), the agent's name read once
// per waybill, then the goods card once per sum for its names, its group (goods without a valid group
// drop out) and the goods conditions; in goods order (a table's client columns are put in their order by
// the run). The client's name is not carried through the sums: a wide text in every summed row costs
// more than the sums, so the names come from KlientuVarduVaicajums.
QString RealizVaicajums(const KlientuFailuPieprasijums& p, bool agenti) {
    // With agents, two columns come before the others and move them from positions 0-5 to 2-7;
    // LasitTabulas allows for this with its offset.
    const QString agentaKolonnas =
        agenti ? QStringLiteral("N_AGENTS.GNOS AGENTS, O_PAVOUT.ISAGENTS, ") : QString();
    // Used in both the column list and the ORDER BY. The agent's key is there as well as the name,
    // so two agents with the same name do not mix their rows.
    const QString agentaKartiba = agenti ? QStringLiteral("S.AGENTS, S.ISAGENTS, ") : QString();
    // The inner join on N_AGENTS drops waybills that have no matching agent, so the agents' tables
    // may add up to less than the single table. WHERE 1 = 1 lets the goods condition begin with
    // AND or be empty. ISPRECE ends the ordering because LasitTabulas needs the rows of one goods
    // item side by side even when articles and names repeat.
    return QStringLiteral("SELECT ") + agentaKartiba +
           QStringLiteral("N_KLPREC.ARTIKULS, N_KLPREC.GNOS PRECE, S.ISPRECE, S.ISKLIENT, S.DAUDZUMS, "
                          "S.SUMMA_BEZ_PVN FROM (SELECT ") +
           agentaKolonnas +
           QStringLiteral("O_PRCOUT.ISPRECE, O_PAVOUT.ISKLIENT, SUM(O_PRCOUT.DAUDZUMS) DAUDZUMS, ") +
           kPardBezPvn +
           QStringLiteral(" SUMMA_BEZ_PVN FROM O_PAVOUT JOIN N_KLIENT ON O_PAVOUT.ISKLIENT = N_KLIENT.ISN") +
           (agenti ? QStringLiteral(" JOIN N_AGENTS ON O_PAVOUT.ISAGENTS = N_AGENTS.ISN") : QString()) +
           QStringLiteral(" JOIN O_PRCOUT ON O_PAVOUT.ISN = O_PRCOUT.ISPAVOUT WHERE O_PAVOUT.DATUMS BETWEEN "
                          ":DAT_NO AND :DAT_LIDZ") +
           Apstiprinasana(p.apstiprinasana, QStringLiteral("O_PAVOUT")) +
           UnAtlase(RealizRinduAtlase(p), PardosanasKolonnas(), QStringLiteral("ATL")) +
           QStringLiteral(" GROUP BY ") +
           (agenti ? QStringLiteral("N_AGENTS.GNOS, O_PAVOUT.ISAGENTS, ") : QString()) +
           QStringLiteral(
               "O_PRCOUT.ISPRECE, O_PAVOUT.ISKLIENT) S JOIN N_KLPREC ON N_KLPREC.ISN = S.ISPRECE JOIN "
               "N_PRGRUP ON N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN WHERE 1 = 1") +
           UnAtlase(RealizPrecuAtlase(p), PardosanasKolonnas(), QStringLiteral("ATP")) +
           QStringLiteral(" ORDER BY ") + agentaKartiba +
           QStringLiteral("N_KLPREC.ARTIKULS, N_KLPREC.GNOS, S.ISPRECE");
}

// The names of the clients of the period's waybills, each once (those of the sums among them).
QString KlientuVarduVaicajums(const KlientuFailuPieprasijums& p) {
    // Takes no selection, so it can return clients that no table uses, and its caller has just the
    // two dates to set.
    return QStringLiteral(
               "SELECT DISTINCT O_PAVOUT.ISKLIENT, N_KLIENT.GNOS FROM O_PAVOUT JOIN N_KLIENT ON "
               "O_PAVOUT.ISKLIENT = N_KLIENT.ISN WHERE O_PAVOUT.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ") +
           Apstiprinasana(p.apstiprinasana, QStringLiteral("O_PAVOUT"));
}

// What one client bought of one goods item.
struct Pardots {
    qint64 klients;
    double daudzums, summa;
};
// Holds just the clients that have a row for the goods item; Sadalit spreads them over the full
// set of columns.
struct PrecesRinda {
    QString artikuls, prece;
    std::vector<Pardots> klienti;
};
struct Klients {
    QString nosaukums;
    qint64 isn;
};
// One table: its goods lines in goods order and its clients in name and key order (the columns).
struct Tabula {
    // Stays 0 in the report without agents, where there is one table at the most.
    qint64 agents = 0;
    QString agentaNosaukums;
    std::vector<PrecesRinda> preces;
    std::vector<Klients> klienti;
};

// Reads the grouped sales once; the clients of each table (each agent's, or the one table) become its
// columns in the order of their names and keys, however many there are.
std::vector<Tabula> LasitTabulas(db::Connection& c, const KlientuFailuPieprasijums& p, bool agenti,
                                 ui::IProgress& gaita) {
    gaita.line(QStringLiteral("Atveru..."));
    // Client names by key, read in a block of their own so that this query is gone before the
    // large one opens.
    QHash<qint64, QString> vardi;
    {
        db::Query k(c, KlientuVarduVaicajums(p));
        Periods(k, p);
        for (k.open(); !k.eof(); k.next())
            vardi.insert(k.field(0).asInt64(), k.field(1).asString());
    }
    db::Query q(c, RealizVaicajums(p, agenti));
    RealizRinduAtlase(p).bind(q, QStringLiteral("ATL"));
    RealizPrecuAtlase(p).bind(q, QStringLiteral("ATP"));
    Periods(q, p);
    q.open();
    // Skips the agent's name and key, so the reads below serve both shapes of the query.
    const int o = agenti ? 2 : 0;
    std::vector<Tabula> tabulas;
    // Clients already given a column in the current table; emptied when a table starts, since each
    // agent has columns of his own.
    QHash<qint64, bool> redzeti;
    qint64 prece = 0;
    for (bool pirma = true; !q.eof(); q.next()) {
        gaita.tick();
        const qint64 agents = agenti ? q.field(1).asInt64() : 0;
        // A new table starts when the agent's key changes, which works because the rows arrive
        // ordered by agent. Without agents the key is 0 throughout, so the first row opens the one
        // table.
        if (tabulas.empty() || tabulas.back().agents != agents) {
            tabulas.push_back({agents, agenti ? q.field(0).asString() : QString(), {}, {}});
            redzeti.clear();
            pirma = true;
        }
        // Taken after the push_back above, which may move the tables in memory and leave an older
        // reference dangling.
        Tabula& t = tabulas.back();
        const qint64 isprece = q.field(o + 2).asInt64();
        // The flag matters when one agent's last goods item is also the next agent's first: if
        // both are item 7, the key does not change, yet the new table needs its own line.
        if (pirma || isprece != prece) {
            t.preces.push_back({q.field(o).asString(), q.field(o + 1).asString(), {}});
            prece = isprece;
            pirma = false;
        }
        const qint64 klients = q.field(o + 3).asInt64();
        t.preces.back().klienti.push_back({klients, q.field(o + 4).asDouble(), q.field(o + 5).asDouble()});
        if (!redzeti.contains(klients)) {
            redzeti.insert(klients, true);
            // A key missing from the names gives an empty name, and the column is still made.
            t.klienti.push_back({vardi.value(klients), klients});
        }
    }
    for (Tabula& t : tabulas)
        std::sort(t.klienti.begin(), t.klienti.end(), [](const Klients& a, const Klients& b) {
            // Compares by character codes, not by the rules of a language; the key settles equal
            // names, so the column order is the same from run to run.
            const int s = QString::compare(a.nosaukums, b.nosaukums, Qt::CaseSensitive);
            return s != 0 ? s < 0 : a.isn < b.isn;
        });
    return tabulas;
}

// The clients' positions in their table, for the goods lines.
QHash<qint64, int> Pozicijas(const Tabula& t) {
    // Valid for the order of t.klienti at the time of the call, so it has to be built after
    // LasitTabulas has sorted the clients.
    QHash<qint64, int> poz;
    poz.reserve(int(t.klienti.size()));
    for (int i = 0; i < int(t.klienti.size()); ++i)
        poz.insert(t.klienti[size_t(i)].isn, i);
    return poz;
}

// A goods line's quantities and sums in its table's client columns.
void Sadalit(const PrecesRinda& r, const QHash<qint64, int>& poz, std::vector<double>& daudz,
             std::vector<double>& summas) {
    // The callers reuse both buffers from line to line, so the previous goods item must be cleared
    // first. They must already have one element per client.
    std::fill(daudz.begin(), daudz.end(), 0.0);
    std::fill(summas.begin(), summas.end(), 0.0);
    for (const Pardots& pr : r.klienti) {
        // LasitTabulas gives a column to each client it puts on a line, so the key is found; a
        // missing one would yield 0 and add its amounts to the first column.
        const size_t i = size_t(poz.value(pr.klients));
        daudz[i] += pr.daudzums;
        summas[i] += pr.summa;
    }
}

// ---- gross profit by clients and months ----

QString MenesuVaicajums(const KlientuFailuPieprasijums& p) {
    // Must list the same conditions as the one BrutPelnaKlientiPaMenesiemCSV binds, because the
    // parameters made here get their values there.
    const db::Condition atlase = VeidotAtlasesWhere(
        {p.nodalas, p.grupas, p.klienti, p.preces, p.papild1, p.papild2, p.papild3, p.klGrupas, p.agenti});
    // Groups by document date, not by month; the report adds the dates up into months. It reads by
    // position: 0 and 1 names, 2 date, 3 and 4 keys, 5 sales, 6 quantity, 7 cost.
    QString sql =
        QStringLiteral(
            "SELECT N_KLIENT.GNOS KLIENTS, N_KL_STRV.GNOS KL_STRV, O_PAVOUT.DATUMS, O_PAVOUT.ISKLIENT, "
            "O_PAVOUT.ISKLSTRV, SUM((O_PRCOUT.CENA*(1.00+(COALESCE(O_PRCOUT.PIECENOJ,0) / 100.00))* "
            "O_PRCOUT.DAUDZUMS)*(1.00+COALESCE(O_PRCOUT.SKONTO_ATL,0)/100.00)) REALIZETS, "
            "SUM(O_PRCOUT.DAUDZUMS) SKAITS, SUM(O_PRCOUT.IEP_CENA * O_PRCOUT.DAUDZUMS) IEP_SUMMA, 1 FLAG "
            "FROM O_PRCOUT JOIN O_PAVOUT ON O_PAVOUT.ISN = O_PRCOUT.ISPAVOUT JOIN N_KLIENT ON "
            "O_PAVOUT.ISKLIENT = N_KLIENT.ISN JOIN N_KLPREC ON O_PRCOUT.ISPRECE = N_KLPREC.ISN JOIN "
            "N_PRGRUP ON N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN LEFT OUTER JOIN N_KL_STRV ON "
            "O_PAVOUT.ISKLSTRV = N_KL_STRV.ISN WHERE O_PAVOUT.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ") +
        Apstiprinasana(p.apstiprinasana, QStringLiteral("O_PAVOUT")) +
        UnAtlase(atlase, PardosanasKolonnas(), QStringLiteral("ATL")) +
        QStringLiteral(" GROUP BY N_KLIENT.GNOS, N_KL_STRV.GNOS, O_PAVOUT.DATUMS, O_PAVOUT.ISKLIENT, "
                       "O_PAVOUT.ISKLSTRV");
    // Returns come in with their sums multiplied by -1, so adding them later lowers the month.
    // UNION removes equal rows; the FLAG values 1 and 2 keep a sale and a return from being taken
    // for duplicates of each other.
    if (p.atgriesana)
        sql +=
            QStringLiteral(
                " UNION SELECT N_KLIENT.GNOS KLIENTS, N_KL_STRV.GNOS KL_STRV, O_ATGPAV.DATUMS, "
                "O_ATGPAV.ISKLIENT, O_ATGPAV.ISKLSTRV, "
                "SUM(O_ATGPRC.CENA*(1.00+(COALESCE(O_ATGPRC.PIECENOJ,0) / "
                "100.00))* "
                "O_ATGPRC.DAUDZUMS)*-1 REALIZETS, SUM(O_ATGPRC.DAUDZUMS)*-1 SKAITS, SUM(O_ATGPRC.IEP_CENA * "
                "O_ATGPRC.DAUDZUMS)*-1 IEP_SUMMA, 2 FLAG FROM O_ATGPRC JOIN O_ATGPAV ON O_ATGPAV.ISN = "
                "O_ATGPRC.ISATGPAV JOIN N_KLIENT ON O_ATGPAV.ISKLIENT = N_KLIENT.ISN JOIN N_KLPREC ON "
                "O_ATGPRC.ISPRECE = N_KLPREC.ISN JOIN N_PRGRUP ON N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN LEFT "
                "OUTER JOIN N_KL_STRV ON O_ATGPAV.ISKLSTRV = N_KL_STRV.ISN WHERE O_ATGPAV.DATUMS BETWEEN "
                ":DAT_NO AND :DAT_LIDZ AND O_ATGPAV.FROM_WHAT=2") +
            Apstiprinasana(p.apstiprinasana, QStringLiteral("O_ATGPAV")) +
            UnAtlase(atlase, AtgriesanasKolonnas(), QStringLiteral("ATG")) +
            QStringLiteral(" GROUP BY N_KLIENT.GNOS, N_KL_STRV.GNOS, O_ATGPAV.DATUMS, O_ATGPAV.ISKLIENT, "
                           "O_ATGPAV.ISKLSTRV ");
    // Names first, then keys, so the rows of one client and unit stay together. The date is not
    // part of the order, so the months of a client may come in any sequence.
    return sql + QStringLiteral(" ORDER BY 1, 2, 4, 5");
}

// Sums of a query row, of a month or of a total, all added up with pieskaitit.
struct Menesis {
    double iep = 0, realiz = 0, skaits = 0;
    void pieskaitit(const Menesis& m) {
        iep += m.iep;
        realiz += m.realiz;
        skaits += m.skaits;
    }
};

// The five cells of a month or of the totals; a zero cost leaves the mark-up cell empty.
void PieciLauki(QStringList& r, const Menesis& m) {
    // The order must match the five headings in `virsraksti`. Cost 80 and sales 100 give a profit
    // of 20 and a mark-up of (100 / 80 - 1) * 100 = 25.
    r << Sk(m.iep) << Sk(m.realiz) << Sk(m.realiz - m.iep) << Sk(m.skaits)
      << (m.iep != 0 ? Sk((m.realiz / m.iep - 1) * 100) : QString());
}

} // namespace

// Copies two sets from the selection: the conditions that narrow the queries and the texts that
// the monthly report prints in its heading. The period, approval and other options are left for
// the caller to set.
void KlientuFailuAtlase(KlientuFailuPieprasijums& p, const TAtlasesRezultati& a) {
    p.nodalas = a.NodalaWhere;
    p.grupas = a.PrGrupaWhere;
    p.preces = a.PreceWhere;
    p.klienti = a.KlientsWhere;
    p.papild1 = a.PapGrupa1Where;
    p.papild2 = a.PapGrupa2Where;
    p.papild3 = a.PapGrupa3Where;
    p.klGrupas = a.KlGrupaWhere;
    p.agenti = a.AgentsWhere;
    p.nodaluTeksts = a.NodaluTeksts;
    p.agentuTeksts = a.AgentuTeksts;
    p.klientuTeksts = a.KlientuTeksts;
    p.grupuTeksts = a.PrGrupuTeksts;
    p.papild1Teksts = a.PapGrupu1Teksts;
    p.papild2Teksts = a.PapGrupu2Teksts;
    p.papild3Teksts = a.PapGrupu3Teksts;
    p.precuTeksts = a.PrecuTeksts;
}

QString BrutoTiesibuAtteikums(BrutoFails fails, bool neraditIepCenu, int izmaksuPamats) {
    // An empty text means the report may run.
    if (!neraditIepCenu) return {};
    // The one exception for a user without purchase prices: the PrecesGrupas file with a cost
    // basis above 0. KlientiMenesi with the same basis is still refused.
    if (fails == BrutoFails::PrecesGrupas && izmaksuPamats > 0) return {};
    return TranslateLine(QStringLiteral("AtskApmaksPav"), QStringLiteral("btParvPzAtsakitesClick1"),
                         QStringLiteral("Jums nav tiesības veidot atskaites ar iepirkuma cenu !!!"));
}

// Gives the statements as text without running them, in a fixed order: sales, sales by agent,
// months, client names.
QStringList KlientuFailuVaicajumi(const KlientuFailuPieprasijums& p) {
    return {RealizVaicajums(p, false), RealizVaicajums(p, true), MenesuVaicajums(p),
            KlientuVarduVaicajums(p)};
}

KlientuFailuRezultats RealizParPrecKlientCSV(db::Connection& c, const KlientuFailuPieprasijums& p,
                                             ui::IProgress& gaita) {
    std::vector<Tabula> tabulas = LasitTabulas(c, p, false, gaita);
    // With no sales in the period an empty table stands in, so both files are still written, with
    // their heading line alone.
    const Tabula t = tabulas.empty() ? Tabula{} : std::move(tabulas.front());
    // a goods line has a cell per client, most of them zeros: a file of a large firm's month runs to a
    // gigabyte, so the cells go straight on to the disk as they are made, both files at once
    office::CsvWriter faila1 = CsvRakstitajs(), faila2 = CsvRakstitajs();
    const QString cels1 = Atvert(faila1, QStringLiteral("RealizPreceKlients.CSV"));
    const QString cels2 = Atvert(faila2, QStringLiteral("RealizPreceKlientsLumbrek.CSV"));
    // Two empty cells above the article and goods name columns.
    for (office::CsvWriter* w : {&faila1, &faila2}) {
        w->addField({});
        w->addField({});
    }
    // The first file has two columns per client, the sum under the client's name and then the
    // quantity; the second has the quantity alone.
    for (const Klients& k : t.klienti) {
        faila1.addField(k.nosaukums);
        faila1.addField(u"Daudzums");
        faila2.addField(k.nosaukums);
    }
    // Sum before quantity, as in the client columns; the goods lines below write their totals in
    // the same order.
    faila1.addField(u"Kopā summa");
    faila1.addField(u"Kopā daudzums");
    faila1.endLine();
    faila2.addField(u"Kopā daudzums");
    faila2.endLine();

    const QHash<qint64, int> poz = Pozicijas(t);
    const size_t n = t.klienti.size();
    std::vector<double> daudz(n), summas(n);
    const QString nulle = Sk(0);
    gaita.line(QStringLiteral("Rakstu failus..."));
    for (const PrecesRinda& r : t.preces) {
        gaita.check(); // a stop leaves the files as they were
        Sadalit(r, poz, daudz, summas);
        for (office::CsvWriter* w : {&faila1, &faila2}) {
            w->addField(r.artikuls);
            w->addField(r.prece);
        }
        double kopDaudz = 0, kopSumma = 0;
        // Counts a run of empty clients so that their zeros are written in one call. After a run
        // of two, the first file gets four zero cells and the second gets two.
        qsizetype nulles = 0; // clients without the goods item since the last one with it
        const auto nullesRakstit = [&] {
            faila1.addFields(nulle, 2 * nulles);
            faila2.addFields(nulle, nulles);
            nulles = 0;
        };
        for (size_t i = 0; i < n; ++i) {
            // Both must be zero: a client with a sum but no quantity, or the reverse, still gets
            // his own figures.
            if (daudz[i] == 0 && summas[i] == 0) {
                ++nulles;
                continue;
            }
            // The waiting zeros have to go out before this client's cells, or his figures would
            // slide into an earlier client's columns.
            nullesRakstit();
            const QString d = Sk(daudz[i]);
            faila1.addField(Sk(summas[i]));
            faila1.addField(d);
            faila2.addField(d);
            kopDaudz += daudz[i];
            kopSumma += summas[i];
        }
        // Writes the run that reaches the last client; without it the totals would stand under
        // client columns.
        nullesRakstit();
        faila1.addField(Sk(kopSumma));
        faila1.addField(Sk(kopDaudz));
        // A goods line has one cell more than the heading line, empty and last.
        faila1.addField({});
        faila1.endLine();
        faila2.addField(Sk(kopDaudz));
        faila2.addField({});
        faila2.endLine();
    }
    KlientuFailuRezultats rez;
    // Both files are finished before the result is filled, so a failure in either one throws past
    // the success message. The first may by then already be complete.
    Pabeigt(faila1);
    Pabeigt(faila2);
    rez.faili << cels1 << cels2;
    rez.zinojums = TranslateLine(
        QStringLiteral("AtskZovade"), QStringLiteral("RealizParPrecKlientCSV1"),
        QStringLiteral("Atskaite izveidota failā RealizPreceKlients.CSV un RealizPreceKlientsLumbrek.CSV"));
    return rez;
}

KlientuFailuRezultats RealizParPrecKlientCSV2(db::Connection& c, const KlientuFailuPieprasijums& p,
                                              ui::IProgress& gaita) {
    // The agent's tables follow one another in one file, each with its own heading, because their
    // clients differ.
    const std::vector<Tabula> tabulas = LasitTabulas(c, p, true, gaita);
    office::CsvWriter w = CsvRakstitajs();
    const QString cels = Atvert(w, QStringLiteral("RealizPreceKlientsAgents.CSV"));
    gaita.line(QStringLiteral("Rakstu failu..."));
    for (const Tabula& t : tabulas) {
        w.addField({});
        w.addField(t.agentaNosaukums);
        for (const Klients& k : t.klienti) {
            // Quantity comes before sum here, the reverse of RealizPreceKlients.CSV, and the cells
            // and totals below keep to that.
            w.addField(k.nosaukums + QStringLiteral(" Daudzums"));
            w.addField(u"Summa bez PVN");
        }
        w.addField(u"Kopā daudzums");
        w.addField(u"Kopā summa bez PVN");
        w.endLine();
        const QHash<qint64, int> poz = Pozicijas(t);
        const size_t n = t.klienti.size();
        std::vector<double> daudz(n), summas(n);
        for (const PrecesRinda& r : t.preces) {
            gaita.check(); // a stop leaves the file as it was
            Sadalit(r, poz, daudz, summas);
            w.addField(r.artikuls);
            w.addField(r.prece);
            double kopDaudz = 0, kopSumma = 0;
            qsizetype tuksas = 0; // clients without the goods item since the last one with it
            for (size_t i = 0; i < n; ++i) {
                // no sale, or a sale and its reversal, leaves both cells empty
                if (daudz[i] == 0 && summas[i] == 0) {
                    ++tuksas;
                    continue;
                }
                // Two empty cells for each client skipped, written before the next figures so that
                // they stay in their columns; three skipped clients make six cells.
                w.addFields({}, 2 * tuksas);
                tuksas = 0;
                w.addField(Sk(daudz[i]));
                w.addField(Sk(summas[i]));
                kopDaudz += daudz[i];
                kopSumma += summas[i];
            }
            // Clients skipped at the end of the line still need their cells, or the totals would
            // move left.
            w.addFields({}, 2 * tuksas);
            w.addField(Sk(kopDaudz));
            w.addField(Sk(kopSumma));
            w.addField({});
            w.endLine();
        }
        w.endLine(); // an empty line after each agent's table
    }
    KlientuFailuRezultats rez;
    Pabeigt(w);
    rez.faili << cels;
    rez.zinojums = TranslateLine(QStringLiteral("AtskZovade"), QStringLiteral("RealizParPrecKlientCSV2"),
                                 QStringLiteral("Atskaite izveidota failā")) +
                   QLatin1Char(' ') + rez.faili.front();
    return rez;
}

KlientuFailuRezultats BrutPelnaKlientiPaMenesiemCSV(db::Connection& c, const KlientuFailuPieprasijums& p,
                                                    ui::IProgress& gaita) {
    KlientuFailuRezultats rez;
    // Checked before the first query, and the refusal goes back in the result instead of being
    // thrown.
    rez.atteikums = BrutoTiesibuAtteikums(BrutoFails::KlientiMenesi, p.neraditIepCenu, p.izmaksuPamats);
    if (!rez.atteikums.isEmpty()) return rez;

    const auto datums = [](const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); };
    QVector<QStringList> rindas;
    rindas << QStringList{
        QStringLiteral(
            "Bruto peļņas atskaite par pircējiem un to struktūrvienībām mēnešu griezumā. Periods:") +
        datums(p.no) + QLatin1Char('-') + datums(p.lidz)};
    rindas << QStringList();
    rindas << QStringList{p.atgriesana ? QStringLiteral("Atgriešana samazina realizāciju")
                                       : QStringLiteral("Atgriešana nav ņemta vērā")};
    rindas << QStringList();
    // A heading line is written for each kind of selection, also when its text is empty, so the
    // table starts at the same line in each file.
    for (const auto& [etikete, teksts] : {std::pair{QStringLiteral("Nodaļa/Noliktava (-s):"), p.nodaluTeksts},
                                          {QStringLiteral("Aģents(-i) :"), p.agentuTeksts},
                                          {QStringLiteral("Klients(-i) :"), p.klientuTeksts},
                                          {QStringLiteral("Preču grupa(-s) :"), p.grupuTeksts},
                                          {QStringLiteral("1.Papildus grupa(-s) :"), p.papild1Teksts},
                                          {QStringLiteral("2.Papildus grupa(-s) :"), p.papild2Teksts},
                                          {QStringLiteral("3.Papildus grupa(-s) :"), p.papild3Teksts},
                                          {QStringLiteral("Prece(-s):"), p.precuTeksts}})
        rindas << QStringList{etikete + teksts};

    const db::Condition atlase = VeidotAtlasesWhere(
        {p.nodalas, p.grupas, p.klienti, p.preces, p.papild1, p.papild2, p.papild3, p.klGrupas, p.agenti});
    db::Query q(c, MenesuVaicajums(p));
    atlase.bind(q, QStringLiteral("ATL"));
    // The ATG parameters exist only when the returns part was added to the statement, so both
    // tests must stay on p.atgriesana.
    if (p.atgriesana) atlase.bind(q, QStringLiteral("ATG"));
    Periods(q, p);
    gaita.line(QStringLiteral("Atveru..."));
    q.open();

    // One row of the query, already reduced from a date to its month.
    struct Rinda {
        QString klients, strv;
        qint64 isklient, isklstrv;
        int menesis;
        Menesis m;
    };
    std::vector<Rinda> dati;
    // Start values outside the months on both sides, so the first row sets both. With no rows the
    // loops from 13 to 0 do not run and just the total columns remain.
    int pirmais = 13, pedejais = 0;
    for (; !q.eof(); q.next()) {
        gaita.tick();
        const int m = MenesisNoDatuma(q.field(2).asDate());
        pirmais = std::min(pirmais, m);
        pedejais = std::max(pedejais, m);
        // A client without a unit gets 0 in place of the missing key. The last three values are
        // read as 7, 5, 6 because Menesis holds cost, sales, quantity.
        dati.push_back({q.field(0).asString(),
                        q.field(1).asString(),
                        q.field(3).asInt64(),
                        q.field(4).isNull() ? 0 : q.field(4).asInt64(),
                        m,
                        {q.field(7).asDouble(), q.field(5).asDouble(), q.field(6).asDouble()}});
    }

    QStringList galva1{QString(), QString()};
    QStringList galva2{QStringLiteral("Klients"), QStringLiteral("Klienta struktūrvienība")};
    const QStringList virsraksti{QStringLiteral("Pašizmaksas summa bez PVN"),
                                 QStringLiteral("Realizācijas summa bez PVN"), QStringLiteral("Brutto peļņa"),
                                 QStringLiteral("Realizētais daudzums"), QStringLiteral("Piecenojuma %")};
    // Months between the first and the last get columns even without sales: data for months 3 and
    // 5 gives columns for 3, 4 and 5.
    for (int m = pirmais; m <= pedejais; ++m) {
        // The month's name stands over the first of its five columns and four empty cells fill the
        // rest.
        galva1 << MenesaNosaukums(m) << QString() << QString() << QString() << QString();
        galva2 << virsraksti;
    }
    // Five cells for the totals and a sixth for the empty cell that `rakstit` puts at the end of a
    // line.
    galva1 << QStringLiteral("Kopā visiem mēnešiem") << QString() << QString() << QString() << QString()
           << QString();
    galva2 << virsraksti << QString();
    rindas << galva1 << galva2;

    // Thirteen places so that a month's number is its index; place 0 is not used.
    std::array<Menesis, 13> rindasMenesi{}, kopaMenesi{};
    // Writes one line and, when asked, clears the months for the next client. The range from
    // pirmais to pedejais covers each month that was filled, so nothing carries over.
    const auto rakstit = [&](QStringList l, std::array<Menesis, 13>& menesi, bool notirit) {
        Menesis kopa;
        for (int m = pirmais; m <= pedejais; ++m) {
            PieciLauki(l, menesi[size_t(m)]);
            kopa.pieskaitit(menesi[size_t(m)]);
            if (notirit) menesi[size_t(m)] = {};
        }
        // The total mark-up comes from the summed amounts, not from the months' percentages: costs
        // 100 and 300 with sales 150 and 330 give 480 / 400, so 20 %, while the average of 50 %
        // and 10 % would be 30 %.
        PieciLauki(l, kopa);
        l << QString();
        rindas << l;
    };
    for (size_t i = 0; i < dati.size(); ++i) {
        const Rinda& r = dati[i];
        rindasMenesi[size_t(r.menesis)].pieskaitit(r.m);
        kopaMenesi[size_t(r.menesis)].pieskaitit(r.m);
        // Looks one row ahead to find the last row of a client and unit. The size test comes first
        // so that dati[i + 1] is not read past the end, and keys are compared because names may
        // repeat.
        const bool beigas =
            i + 1 == dati.size() || dati[i + 1].isklient != r.isklient || dati[i + 1].isklstrv != r.isklstrv;
        if (beigas) rakstit(QStringList{r.klients, r.strv}, rindasMenesi, true);
    }
    // Written even when there were no rows; it then holds zeros with an empty mark-up cell.
    rakstit(QStringList{QStringLiteral("Kopā"), QString()}, kopaMenesi, false);

    // Nothing is written to disk before this point, so a stop during reading leaves an earlier
    // file untouched.
    rez.faili << Saglabat(QStringLiteral("BruttoPelnaKlientiMenesi.CSV"), rindas);
    rez.zinojums =
        TranslateLine(QStringLiteral("TAtskZovade"), QStringLiteral("BrutPelnaKlientiPaMenesiemCSVQ1"),
                      QStringLiteral("Izveidotais fails saglabāts")) +
        QLatin1Char(' ') + rez.faili.front();
    return rez;
}
