/*
 * Shows what each client owes, split into eight columns by the age of the open waybills. The base
 * query lists the clients; Sagatavot then fixes the day bounds, takes the balances from
 * KlientuBilances and adds the open rest of each waybill to a column of its client. While
 * printing, atlikums and diena look up the current client, and drukajama decides whether the line
 * appears and numbers it. The balance and the day columns come from separate reads, and neither is
 * worked out from the other.
 */
#include "reports/payment-reports/PrPirctermAnalizeForm.h"

#include "common/aprekini/KlientaBilance.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"

#include <cmath>

TPrPirctermAnalize::TPrPirctermAnalize(db::Connection& db)
    : TPrApmaksuAtskaite(db, QStringLiteral("PrPirctermAnalize"), QStringLiteral("PIRCĒJU TERMIŅU ANALĪZE")) {
    QuickRep1.page.landscape = true;
    AtlasesJosla(QuickRep1, QRBand1,
                 {{"KlientuGrupuAtlase", "Klientu grupa(-s) :"},
                  {"KlientuAtlase", "Klients(-i) :"},
                  {"NodaluAtlase", "Nodaļa(-s) :"},
                  {"AgentuAtlese", "Aģenti(-i) :"}},
                 nullptr);
    // Created empty, like the day headings below; Sagatavot writes the texts, because they depend
    // on the options of the run.
    QRBand5->addLabel(QStringLiteral("shAtskVeids"), 200, 0, 77, 4, QString())->align = Qt::AlignRight | Qt::AlignTop;
    const QFont virsraksti = rep::defaultFont(8, true), teksts = rep::defaultFont(8);
    QRBand3->height = 14;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    QRBand2->height = 4.5;
    const struct {
        const char *v, *t, *maska;
        double x, w;
        bool labi;
    } kolonnas[] = {{"ShNrPk", "Nr. P.K", "", 0, 10, true},
                    {"ShKlients", "Klienta nosaukums / Reģ. Nr", "", 11, 80, false},
                    {"Atlikums", "Kopējais atlikums", "#0.00", 92, 20, true},
                    {"LIGLIDZ", "Līguma beigas", "dd.mm.yyyy", 113, 18, false},
                    {"KONSIGN", "Kons ign dienas", "", 132, 12, true}};
    // One pass makes the heading, named with Title at the end, and the line element of a column.
    // Names handled in the first three branches are computed; the others are bound to the query
    // column of the same name, so such a name must exist in BazesSql.
    for (const auto& k : kolonnas) {
        const QString v = QString::fromLatin1(k.v);
        rep::Element* h = QRBand3->addLabel(v + QStringLiteral("Title"), k.x, 1, k.w, 12, QString::fromUtf8(k.t));
        h->font = virsraksti;
        h->stretch = true;
        rep::Element* e = nullptr;
        if (v == QLatin1String("ShNrPk"))
            e = QRBand2->addExpression(v, k.x, 0.5, k.w, 4, [this] { return QVariant(QString::number(m_rindasNr)); });
        else if (v == QLatin1String("ShKlients"))
            e = QRBand2->addExpression(v, k.x, 0.5, k.w, 4, [this] {
                return QVariant(ReportSQL.field(u"KLIENTS").asString().trimmed() + QStringLiteral(" / ") +
                                ReportSQL.field(u"REGNR").asString());
            });
        else if (v == QLatin1String("Atlikums"))
            e = QRBand2->addExpression(v, k.x, 0.5, k.w, 4, [this] { return QVariant(atlikums()); }, QString::fromLatin1(k.maska));
        else
            e = QRBand2->addField(v, k.x, 0.5, k.w, 4, v, QString::fromLatin1(k.maska));
        e->font = teksts;
        if (k.labi) h->align = e->align = Qt::AlignRight | Qt::AlignTop;
    }
    QuickRep1.element(QStringLiteral("ShKlients"))->stretch = true;
    QRBand3->addLabel(QStringLiteral("ParadsPar"), 145, 1, 132, 4, QStringLiteral("PARĀDS PAR"))->font = virsraksti;
    QRBand4->height = 6;
    QRBand4->frame.top = true;
    QRBand4->addLabel(QStringLiteral("KopaTeksts"), 11, 1, 50, 4, QStringLiteral("Kopā :"))->font = virsraksti;
    const auto kopa = [this](rep::Sum* s, const QString& n, double x, double w) {
        rep::Element* e = QRBand4->addSum(n, x, 1, w, 4, s, QStringLiteral("#0.00"));
        e->font = rep::defaultFont(8, true);
        e->align = Qt::AlignRight | Qt::AlignTop;
    };
    kopa(QuickRep1.addSum(QStringLiteral("SumAtlikums"), [this] { return atlikums(); }), QStringLiteral("sumAtlikums"), 92, 20);
    // Eight columns 16.5 apart from 145: the last starts at 260.5 and ends at 276.5, just inside
    // the 277 where the common heading ends. Sagatavot finds the elements by the names shDiena,
    // dtDiena and sumDiena with numbers 1 to 8, while diena counts from 0.
    for (int i = 0; i < 8; ++i) {
        const double x = 145 + i * 16.5;
        const QString n = QString::number(i + 1);
        rep::Element* h = QRBand3->addLabel(QStringLiteral("shDiena") + n, x, 6, 16, 4, QString());
        h->font = virsraksti;
        h->align = Qt::AlignRight | Qt::AlignTop;
        rep::Element* e = QRBand2->addExpression(QStringLiteral("dtDiena") + n, x, 0.5, 16, 4, [this, i] {
            // No waybill in the column leaves the cell blank, and waybills that cancel out print
            // as 0.00. The total below takes a blank as 0.
            const std::optional<double> d = diena(i);
            return d ? QVariant(*d) : QVariant();
        }, QStringLiteral("#0.00"));
        e->font = teksts;
        e->align = Qt::AlignRight | Qt::AlignTop;
        kopa(QuickRep1.addSum(QStringLiteral("SumDiena") + n, [this, i] { return diena(i).value_or(0); }),
             QStringLiteral("sumDiena") + n, x, 16);
    }
    // The row number is raised in drukajama, so the number expression shows the right value only
    // when this has run for the line.
    QRBand2->beforePrint = [this] { return drukajama(); };
}

bool TPrPirctermAnalize::Opcija(const QString& n, const QVariant& v) {
    if (n == QLatin1String("NoIzrakstitajam"))
        NoIzrakstitajam = v.toInt();
    else if (n == QLatin1String("DatumaVeids"))
        DatumaVeids = v.toInt();
    else if (n == QLatin1String("NeraditAili6"))
        NeraditAili6 = v.toBool();
    else if (n == QLatin1String("NeraditAili7"))
        NeraditAili7 = v.toBool();
    else if (n.startsWith(QLatin1String("DienuRobeza")) && n.mid(11).toInt() >= 1 && n.mid(11).toInt() <= 7)
        DienuRobezas[size_t(n.mid(11).toInt() - 1)] = v.toInt();
    else
        return TPrApmaksuAtskaite::Opcija(n, v);
    return true;
}

db::ColumnList TPrPirctermAnalize::Kolonnas() const {
    db::ColumnList k;
    k.add(QStringLiteral("N_KLIENT.ISN"), QStringLiteral("N_KLIENT.ISN"))
        .add(QStringLiteral("ISKLIENT"), QStringLiteral("N_KLIENT.ISN"))
        .add(QStringLiteral("ISKLGRUPA"), QStringLiteral("N_KLIENT.ISKLGRUPA"))
        .add(QStringLiteral("N_KLIENT.ISKLAGENTS"), QStringLiteral("N_KLIENT.ISKLAGENTS"));
    return k;
}

QString TPrPirctermAnalize::BazesSql() const {
    // The text ends in a complete condition, so more can be joined with AND. The left join keeps
    // clients that have no agent. NoIzrakstitajam chooses buyers or suppliers here and again in
    // Sagatavot, where the waybills must belong to the same kind of client.
    return QStringLiteral("SELECT N_KLIENT.ISN, N_KLIENT.GNOS KLIENTS, N_KLIENT.LIGLIDZ, N_KLIENT.KONSIGN, "
                          "N_KLIENT.REGNR, N_KLIENT.IDKODS, N_KLIENT.ISKLAGENTS, N_AGENTS.GNOS AGENTS FROM N_KLIENT "
                          "LEFT JOIN N_AGENTS ON N_AGENTS.ISN = N_KLIENT.ISKLAGENTS WHERE ") +
           (NoIzrakstitajam ? QStringLiteral("N_KLIENT.PIRCEJS = 'T'") : QStringLiteral("N_KLIENT.PIEGADAT = 'T'"));
}

// An upper bound belongs to its own column: with bounds 7, 14, 21, 30, 60, 90, 120 an age of 14
// gives 1, 45 gives 4 and 121 gives 7. With column 6 off and the last bound left at 120, an age of
// 75 would give no column; that is why Sagatavot lowers the last bound together with the flags.
std::optional<int> TPrPirctermAnalize::Aile(int vecums, const std::array<int, 7>& r, bool aile6, bool aile7) {
    if (vecums <= r[0]) return 0;
    for (int i = 1; i < 5; ++i)
        if (vecums > r[size_t(i - 1)] && vecums <= r[size_t(i)]) return i;
    if (aile6 && vecums > r[4] && vecums <= r[5]) return 5;
    if (aile7 && vecums > r[5] && vecums <= r[6]) return 6;
    if (vecums > r[6]) return 7;
    return std::nullopt;
}

// Each range starts one day after the bound before it: 7 and 14 give 0-7 and 8-14, and a last
// bound of 120 gives 121-... . Aile must split the ages the same way.
std::array<QString, 8> TPrPirctermAnalize::AiluVirsraksti(const std::array<int, 7>& r) {
    std::array<QString, 8> v;
    v[0] = QStringLiteral("0-") + QString::number(r[0]);
    for (size_t i = 1; i < 7; ++i)
        v[i] = QString::number(r[i - 1] + 1) + QLatin1Char('-') + QString::number(r[i]);
    v[7] = QString::number(r[6] + 1) + QStringLiteral("-...");
    return v;
}

// The bounds and columns of the run, the balances of the clients read, and every open waybill of theirs
// read once and laid into its client's column.
void TPrPirctermAnalize::Sagatavot() {
    // Works on a copy, so the bounds set as options stay whole and a later run can show the
    // columns again.
    m_robezas = DienuRobezas;
    m_aile6 = m_aile7 = true;
    if (NeraditAili6) {
        // Without column 6 the seventh goes too, and the last column starts after the fifth bound.
        // With 60, 90, 120 its heading changes from 121-... to 61-..., and a waybill of 75 days is
        // counted there.
        m_robezas[6] = m_robezas[4];
        m_aile6 = m_aile7 = false;
    } else if (NeraditAili7) {
        // Only the seventh column goes: with the same bounds the last one now starts at 91.
        m_robezas[6] = m_robezas[5];
        m_aile7 = false;
    }
    for (const char* n : {"shDiena6", "dtDiena6", "sumDiena6"})
        QuickRep1.element(QString::fromLatin1(n))->enabled = m_aile6;
    for (const char* n : {"shDiena7", "dtDiena7", "sumDiena7"})
        QuickRep1.element(QString::fromLatin1(n))->enabled = m_aile7;
    const std::array<QString, 8> virsraksti = AiluVirsraksti(m_robezas);
    for (int i = 0; i < 8; ++i)
        QuickRep1.element(QStringLiteral("shDiena%1").arg(i + 1))->caption = virsraksti[size_t(i)];
    QuickRep1.element(QStringLiteral("shAtskVeids"))->caption =
        DatumaVeids == 1 ? QStringLiteral("Uz plānotās apmaksas datumu") : QStringLiteral("Uz Izrakstīšanas / saņemšanas datumu");
    // Reset before the early returns, so a run without rows shows nothing of the last one and
    // numbering starts again at 1.
    m_rindasNr = 0;
    m_dienas.clear();
    m_atlikumi.clear();
    if (!ReportSQL.active()) return;

    std::vector<qint64> klienti;
    // This pass leaves the query at its end; first() puts it back for the printing that follows.
    for (ReportSQL.first(); !ReportSQL.eof(); ReportSQL.next())
        klienti.push_back(ReportSQL.field(u"ISN").asInt64());
    ReportSQL.first();
    if (klienti.empty()) return;
    // Payments count up to the end of the last day, waybills only when dated before that day
    // begins. For 31 May these limits are 1 June 00:00 and 31 May 00:00, so no waybill has a
    // negative age.
    const QDateTime beigas(DatumsLidz.addDays(1), QTime(0, 0)), diena(DatumsLidz, QTime(0, 0));
    m_atlikumi = KlientuBilances(Savienojums(), klienti, false, {}, QDateTime(DatumsLidz, QTime(0, 0)), &Lasisana());

    const QString t = NoIzrakstitajam ? QStringLiteral("O_PAVOUT") : QStringLiteral("O_PAVADZ");
    // The date the age is counted from: the payment deadline for kind 1, otherwise the issue date
    // for O_PAVOUT and the receipt date for O_PAVADZ. The same expression is the selected date and
    // the limit in WHERE.
    const QString d = t + QLatin1Char('.') +
                      (DatumaVeids == 1 ? QStringLiteral("APM_LIDZ")
                                        : NoIzrakstitajam ? QStringLiteral("DATUMS") : QStringLiteral("DAT_SANEM"));
    db::Condition atlase;
    atlase.add(NodaluWhere).add(AgentuWhere).add(KlientuWhere).add(KlGrupuWhere);
    db::ColumnList k = Kolonnas();
    // The department belongs to the waybill and not to the client, so it is added only for this
    // query, under both names and for the table in use.
    k.add(QStringLiteral("ISNODALA"), t + QStringLiteral(".ISNODALA")).add(t + QStringLiteral(".ISNODALA"), t + QStringLiteral(".ISNODALA"));
    // a returned sum not written down is nothing returned; the payments are those of the waybill's own client,
    // found through the waybill's few allocations (the client's index, + 0, not offered: through it every
    // payment of the client would be read for each of its waybills)
    db::Query q(Savienojums(),
                Papildus(QStringLiteral("SELECT %1.ISKLIENT, %2, %1.KOPSUMMA - COALESCE(%1.ATGPRECSUM, 0), "
                                        "(SELECT SUM(O_APMPAV.SUMMA) FROM O_APMPAV JOIN O_APMAKS ON O_APMAKS.ISN = "
                                        "O_APMPAV.ISAPMAKS WHERE O_APMPAV.ISPAVADZ = %1.ISN AND O_APMAKS.ISKLIENT + 0 = "
                                        "%1.ISKLIENT AND O_APMAKS.APMAKS_DAT < :DATBEIGAS) FROM %1 "
                                        "JOIN N_KLIENT ON %1.ISKLIENT = N_KLIENT.ISN WHERE %2 < :DATLIDZ AND ")
                             .arg(t, d) +
                         (NoIzrakstitajam ? QStringLiteral("N_KLIENT.PIRCEJS = 'T'") : QStringLiteral("N_KLIENT.PIEGADAT = 'T'")) +
                         atlase.andSql(k)),
                &Lasisana());
    atlase.bind(q);
    q.setParam(u"DATBEIGAS", beigas);
    q.setParam(u"DATLIDZ", diena);
    for (q.open(); !q.eof(); q.next()) {
        // A SUM over no rows is NULL, which tells a waybill without payments from one whose
        // payments add up to 0. Without payments, a waybill with nothing left to pay is passed
        // over; with payments it stays, and 100 paid with 120 puts -20 into its column.
        const bool apmaksas = !q.field(3).isNull();
        const double summa = q.field(2).asDouble();
        if (!apmaksas && summa <= 0) continue;
        const double atlikums = summa - q.field(3).asDouble();
        const QDateTime datums = q.field(1).asDateTime();
        if (!datums.isValid()) continue;
        // The division drops the part of a day: a waybill of 10 May 15:00 against 13 May 00:00 is
        // 2 days and 9 hours old and counts as 2.
        const int vecums = int(datums.secsTo(diena) / 86400);
        const std::optional<int> a = Aile(vecums, m_robezas, m_aile6, m_aile7);
        if (!a) continue;
        // The first waybill of a client creates the entry with its columns empty; only the column
        // hit gets a value, so the untouched ones stay blank.
        std::optional<double>& v = m_dienas[q.field(0).asInt64()][size_t(*a)];
        v = v.value_or(0) + atlikums;
    }
}

std::optional<double> TPrPirctermAnalize::diena(int aile) {
    const auto i = m_dienas.find(ReportSQL.field(u"ISN").asInt64());
    return i == m_dienas.end() ? std::nullopt : i->second[size_t(aile)];
}

double TPrPirctermAnalize::atlikums() {
    return m_atlikumi.value(ReportSQL.field(u"ISN").asInt64());
}

// The oldest column counts too: a client owing only there keeps its line and its total.
bool TPrPirctermAnalize::drukajama() {
    // Amounts under half a cent would print as 0.00 and do not keep a line. The columns are tested
    // one by one and not as a sum, so a client with 50 in one and -50 in another is still listed.
    // The number goes up only for lines that are kept, which leaves no gaps.
    bool ir = std::fabs(atlikums()) >= 0.005;
    for (int i = 0; i < 8 && !ir; ++i)
        ir = std::fabs(diena(i).value_or(0)) >= 0.005;
    if (ir) ++m_rindasNr;
    return ir;
}

// EksportaRinda fills these columns by name, so the two lists must agree. The eight day columns
// are there even when 6 or 7 is hidden on paper; a hidden one stays empty, because Aile never
// returns it in that run.
void TPrPirctermAnalize::EksportaKolonnas(TExcelExport& e) {
    for (const char* n : {"KLIENTS", "AGENTS", "REGNR", "IDKODS"})
        e.AddColumn(QString::fromLatin1(n), 1);
    e.AddColumn(QStringLiteral("ISN"), 3);
    e.AddColumn(QStringLiteral("Atlikums"), 6, QStringLiteral("#0.00"));
    for (int i = 1; i <= 8; ++i)
        e.AddColumn(QStringLiteral("Diena%1").arg(i), 6, QStringLiteral("#0.00"));
    e.AddColumn(QStringLiteral("LIGLIDZ"), 1);
    e.AddColumn(QStringLiteral("KONSIGN"), 3);
}

void TPrPirctermAnalize::EksportaRinda(TExcelExport& e) {
    e.SetValue(QStringLiteral("KLIENTS"), ReportSQL.field(u"KLIENTS").asString());
    e.SetValue(QStringLiteral("AGENTS"), ReportSQL.field(u"AGENTS").asString());
    e.SetValue(QStringLiteral("REGNR"), ReportSQL.field(u"REGNR").asString());
    e.SetValue(QStringLiteral("IDKODS"), ReportSQL.field(u"IDKODS").asString());
    e.SetSkaitlis(QStringLiteral("ISN"), double(ReportSQL.field(u"ISN").asInt64()));
    e.SetSkaitlis(QStringLiteral("Atlikums"), atlikums());
    for (int i = 0; i < 8; ++i) {
        const std::optional<double> d = diena(i);
        if (d)
            e.SetSkaitlis(QStringLiteral("Diena%1").arg(i + 1), *d);
        else
            e.SetTukss(QStringLiteral("Diena%1").arg(i + 1));
    }
    const QDateTime l = ReportSQL.field(u"LIGLIDZ").asDateTime();
    // A contract end that is missing or not later than 31.12.1899 goes out as empty text. The date
    // is written as text in day, month, year order.
    e.SetValue(QStringLiteral("LIGLIDZ"),
               l.isValid() && l.date() > QDate(1899, 12, 31) ? l.toString(QStringLiteral("dd.MM.yyyy")) : QString());
    e.SetValue(QStringLiteral("KONSIGN"), ReportSQL.field(u"KONSIGN").asString());
}
