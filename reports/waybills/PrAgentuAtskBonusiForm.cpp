/*
 * Prints agents' bonuses for a period, one report by waybills and one by goods lines, with a list
 * of totals per agent under the summary. Options and conditions set beforehand shape the SQL and
 * the title. Once the query is open, Sagatavot reads it through, adds the bonuses into m_summas
 * and goes back to the first row for printing. The summary text is made from m_summas when it
 * prints, so the totals must be complete by then.
 */
#include "reports/waybills/PrAgentuAtskBonusiForm.h"

#include "common/data/Valodas.h"
#include "platform/report/Columns.h"
#include "reports/ramis/AtlasesJosla.h"

namespace {
QString Periods(const QDate& no, const QDate& lidz) {
    return no.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char('-') +
           lidz.toString(QStringLiteral("dd.MM.yyyy"));
}
// With summa set the column also gets a sum named after its field, KopBONUSS_SUM for BONUSS_SUM;
// without it the sum stays unset.
rep::Column Naudas(const char* virsraksts, const char* lauks, double platums, bool summa = false) {
    rep::Column c{.caption = QString::fromUtf8(virsraksts),
                  .field = QString::fromLatin1(lauks),
                  .width = platums,
                  .align = Qt::AlignRight,
                  .mask = QStringLiteral("0.00")};
    if (summa) {
        c.sum = QStringLiteral("Kop") + c.field;
        c.sumMask = QStringLiteral("#0.00");
    }
    return c;
}
// The mask also decides stretching: nullptr lets a long text stretch, while an empty string sets
// no format but still keeps the cell from stretching, as for waybill numbers.
rep::Column Teksts(const char* virsraksts, const char* lauks, double platums, const char* maska = nullptr) {
    return {.caption = QString::fromUtf8(virsraksts),
            .field = QString::fromLatin1(lauks),
            .width = platums,
            .mask = maska ? QString::fromLatin1(maska) : QString(),
            .stretch = !maska};
}
} // namespace

TAgentuBonusuAtskaite::TAgentuBonusuAtskaite(db::Connection& db, const QString& name, const QString& caption,
                                             const char* saraksts)
    : TPavadzimjuAtskaite(db, name, caption) {
    AinavasGalva();
    QRBand4->height = 12;
    QRBand4->frame.top = true;
    QRBand4->addLabel(QStringLiteral("lbKopa"), 0, 1, 30, 4, QStringLiteral("Kopā :"))->font =
        rep::defaultFont(8, true);
    QRBand4->addLabel(QStringLiteral("lbAgentuSummas"), 0, 7, 60, 4, QString::fromUtf8(saraksts))->font =
        rep::defaultFont(8, true);
    rep::Element* m = QRBand4->addLabel(QStringLiteral("memAgentuSummas"), 62, 7, 150, 4, QString());
    // The list is aligned by padding with spaces, which lines up only in a fixed-pitch font.
    QFont f = rep::defaultFont(8);
    f.setFamily(QStringLiteral("DejaVu Sans Mono"));
    f.setStyleHint(QFont::Monospace);
    m->font = f;
    m->stretch = true;
    // Reads m_summas at print time, so it can be installed here while the totals are still empty.
    m->onPrint = [this](QString& t) {
        QStringList rindas;
        double kopa = 0;
        for (const AgentaSumma& s : m_summas) {
            // The name is cut or padded to 42 characters and the sum right-aligned in 9, so 12.5
            // ends the line as "=    12.50". A sum that needs more than 9 characters makes its
            // line longer.
            rindas << s.nosaukums.left(42).leftJustified(42) + QString::asprintf("=%9.2f", s.summa);
            kopa += s.summa;
        }
        // 52 dashes span the 42 of the name, the equals sign and the 9 of the number; change the
        // widths together. With no agents the list is just this rule and a zero total.
        rindas << QString(52, QLatin1Char('-'))
               << QStringLiteral("Kopā").leftJustified(42) + QString::asprintf("=%9.2f", kopa);
        t = rindas.join(QLatin1Char('\n'));
    };
}

void TAgentuBonusuAtskaite::Pievienot(qint64 agents, const QString& nosaukums, double bonuss) {
    if (agents == 0) return;
    // Agents are matched by key, so namesakes keep separate lines. Bonuses of 1.50 and 2.25 for
    // one key end as a single line of 3.75 under the name met last.
    for (AgentaSumma& s : m_summas)
        if (s.agents == agents) {
            s.nosaukums = nosaukums;
            s.summa += bonuss;
            return;
        }
    // every agent gets its line, however many there are
    m_summas.push_back({agents, nosaukums, bonuss});
}

// ---- by waybills ----

TPrAgentuAtskBonusi::TPrAgentuAtskBonusi(db::Connection& db)
    : TAgentuBonusuAtskaite(db, QStringLiteral("PrAgentuAtskBonusi"),
                            QStringLiteral("AĢENTU BONUSA ATSKAITE"), "Aģentu summas :") {
    AtlasesJosla(QuickRep1, QRBand1,
                 {{"NodaluAtlase", "Nodaļa/Noliktava (-s):"},
                  {"KlientuGrupuAtlase", "Klientu grupa(-s) :"},
                  {"KlientuAtlase", "Klients(-i) :"},
                  {"AgentuAtlase", "Aģents(-i) :"}},
                 nullptr);
    rep::ColumnStyle stils;
    stils.captionHeight = 8;
    QRBand3->height = 10;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    rep::addColumns(QuickRep1, QRBand3, QRBand2, QRBand4,
                    {{.caption = QStringLiteral("Nr. P.K"),
                      .width = 9,
                      .align = Qt::AlignRight,
                      .captionName = QStringLiteral("lbNrPK")},
                     Teksts("Klienta nosaukums", "KLIENTS", 56),
                     Teksts("Pavad- zīmes numurs", "NR_PAVADZ", 20, ""),
                     Teksts("Pavad- zīmes datums", "DATUMS", 18, "dd.MM.yyyy"),
                     Naudas("Pavadz. summa ar PVN", "KOPSUMMA", 22, true),
                     Teksts("1. aģents Nosaukums", "AGENTS1", 36),
                     Naudas("Bonusa %", "AGENTS_BONUSS", 14),
                     Naudas("Summa", "BONUSS_SUM", 20, true),
                     Teksts("2. aģents Nosaukums", "AGENTS2", 36),
                     Naudas("Bonusa %", "AGENTS2_BONUSS", 14),
                     Naudas("Summa", "BONUSS_SUM2", 20, true)},
                    stils);
    // The row number has no field, so it is placed by hand under its caption. The lookup relies on
    // the captionName given above; rename both together.
    const rep::Element* nr = QuickRep1.element(QStringLiteral("lbNrPK"));
    QRBand2->addSysData(QStringLiteral("shNrPK"), nr->left, 0.5, nr->width, 4, rep::SysDataKind::RowNumber)
        ->align = Qt::AlignRight;
    QRBand2->element(QStringLiteral("shNrPK"))->font = stils.valueFont;
}

bool TPrAgentuAtskBonusi::SavaOpcija(const QString& n, const QVariant& v) {
    if (n == QLatin1String("AtskaitesVeids")) {
        // Kept as given: the query and the title test only for 1, so any other value selects the
        // waybills paid in full.
        AtskaitesVeids = v.toInt();
        return true;
    }
    return false;
}

QString TPrAgentuAtskBonusi::VeidotVaicajumu(db::Params& p) const {
    // The division by 100 is for the percentage applied later: 120 without VAT less 20 of other
    // costs gives 1, and a 5 percent bonus makes 5.00. Missing amounts count as 0.
    const QString baze =
        QStringLiteral("(COALESCE(O_PAVOUT.BEZPVNSUMMA, 0) - COALESCE(O_PAVOUT.CITAS_IZM, 0)) / 100");
    // The inner join on the first agent leaves out waybills without one, while the second agent
    // may be absent. In the payment mode a waybill counts as paid when at most a cent is lacking:
    // with a total of 100.00, a payment of 99.98 leaves it out. A NULL payment date, payment or
    // total fails the comparison and drops the row too.
    QString sql =
        QStringLiteral(
            "SELECT O_PAVOUT.ISN, O_PAVOUT.DATUMS, O_PAVOUT.NR_PAVADZ, N_KLIENT.GNOS KLIENTS, "
            "COALESCE(O_PAVOUT.KOPSUMMA, 0) KOPSUMMA, N_AGENTS1.GNOS AGENTS1, O_PAVOUT.AGENTS_BONUSS, ") +
        baze +
        QStringLiteral(" * COALESCE(O_PAVOUT.AGENTS_BONUSS, 0) BONUSS_SUM, N_AGENTS2.GNOS AGENTS2, "
                       "O_PAVOUT.AGENTS2_BONUSS, ") +
        baze +
        QStringLiteral(
            " * COALESCE(O_PAVOUT.AGENTS2_BONUSS, 0) BONUSS_SUM2, O_PAVOUT.ISAGENTS, O_PAVOUT.ISAGENTS2 FROM "
            "O_PAVOUT JOIN N_KLIENT ON N_KLIENT.ISN = O_PAVOUT.ISKLIENT JOIN N_AGENTS N_AGENTS1 ON "
            "N_AGENTS1.ISN = O_PAVOUT.ISAGENTS LEFT JOIN N_AGENTS N_AGENTS2 ON N_AGENTS2.ISN = "
            "O_PAVOUT.ISAGENTS2") +
        (AtskaitesVeids == 1 ? QStringLiteral(" WHERE O_PAVOUT.DATUMS BETWEEN :DATNO AND :DATLIDZ")
                             : QStringLiteral(" WHERE O_PAVOUT.APMAKS_DAT BETWEEN :DATNO AND :DATLIDZ AND "
                                              "O_PAVOUT.APMAKS_SUM >= O_PAVOUT.KOPSUMMA - 0.01")) +
        ApstiprinasanasWhere(Apstiprinasana, QStringLiteral("O_PAVOUT")) +
        AtlasesAste({&NodaluWhere, &KlientuWhere, &KlGrupuWhere}, QStringLiteral("O_PAVOUT"),
                    QStringLiteral("ATL"), p);
    if (!AgentuWhere.isEmpty()) {
        // a waybill counts when either of its agents is chosen
        db::ColumnList pirmais, otrais;
        // The same condition is written twice, its ISAGENTS pointing first at the first agent's
        // column and then at the second's. That is why AgentuWhere is not among the conditions
        // passed to AtlasesAste above.
        pirmais.add(QStringLiteral("ISAGENTS"), QStringLiteral("O_PAVOUT.ISAGENTS"));
        otrais.add(QStringLiteral("ISAGENTS"), QStringLiteral("O_PAVOUT.ISAGENTS2"));
        // AND binds tighter than OR, so without the brackets the second agent's match would let in
        // waybills outside the period and the other selections.
        sql += QStringLiteral(" AND (") + AgentuWhere.sql(pirmais, QStringLiteral("AG1")) +
               QStringLiteral(" OR ") + AgentuWhere.sql(otrais, QStringLiteral("AG2")) + QStringLiteral(")");
        // Both copies of the condition have placeholders of their own, so the values are bound
        // once under each prefix.
        for (const QString& pr : {QStringLiteral("AG1"), QStringLiteral("AG2")}) {
            const db::Params vertibas = AgentuWhere.params(pr);
            for (const auto& [n, v] : vertibas.items())
                p.set(n, v);
        }
    }
    // The key settles ties between equal dates and numbers. This order also decides which agent is
    // met first and so the order of the totals list.
    return sql + QStringLiteral(" ORDER BY O_PAVOUT.DATUMS, O_PAVOUT.NR_PAVADZ, O_PAVOUT.ISN");
}

void TPrAgentuAtskBonusi::Sagatavot() {
    QuickRep1.title =
        TranslateLine(QStringLiteral("TPrAgentuAtskBonusi"), QStringLiteral("QuickRep1BeforePrintH1"),
                      QStringLiteral("AĢENTU BONUSI")) +
        QLatin1Char(' ') +
        (AtskaitesVeids == 1
             ? TranslateLine(QStringLiteral("TPrAgentuAtskBonusi"), QStringLiteral("QuickRep1BeforePrintH2"),
                             QStringLiteral("NO PAVADZĪMJU SUMMĀM"))
             : TranslateLine(QStringLiteral("TPrAgentuAtskBonusi"), QStringLiteral("QuickRep1BeforePrintH3"),
                             QStringLiteral("NO APMAKSĀTAJĀM SUMMĀM"))) +
        QLatin1Char(' ') +
        TranslateLine(QStringLiteral("TPrAgentuAtskBonusi"), QStringLiteral("QuickRep1BeforePrintH4"),
                      QStringLiteral("par laika periodu")) +
        QLatin1Char(' ') + Periods(DatumsNo, DatumsLidz);
    // Cleared before the check, so a run without an open query does not show the previous run's
    // totals.
    Notirit();
    if (!ReportSQL.active()) return;
    // every row prints, so the rows read are the lines printed
    for (ReportSQL.first(); !ReportSQL.eof(); ReportSQL.next()) {
        // A waybill can feed two totals. If one agent stands in both places, bonuses of 5.00 and
        // 2.00 add up to 7.00 on a single line.
        Pievienot(ReportSQL.field(u"ISAGENTS").asInt64(), ReportSQL.field(u"AGENTS1").asString(),
                  ReportSQL.field(u"BONUSS_SUM").asDouble());
        Pievienot(ReportSQL.field(u"ISAGENTS2").asInt64(), ReportSQL.field(u"AGENTS2").asString(),
                  ReportSQL.field(u"BONUSS_SUM2").asDouble());
    }
    // The loop leaves the data at its end; printing has to start from the first row.
    ReportSQL.first();
}

// ---- by goods lines ----

TPrAgentuAtskBonusiZovade::TPrAgentuAtskBonusiZovade(db::Connection& db)
    : TAgentuBonusuAtskaite(db, QStringLiteral("PrAgentuAtskBonusiZovade"),
                            QStringLiteral("AĢENTU BONUSA ATSKAITE NO PRECĒM"), "Aģentu/Meistaru summas :") {
    AtlasesJosla(QuickRep1, QRBand1,
                 {{"NodaluAtlase", "Nodaļa/Noliktava (-s):"},
                  {"KlientuGrupuAtlase", "Klientu grupa(-s) :"},
                  {"KlientuAtlase", "Klients(-i) :"},
                  {"AgentuAtlase", "Aģents(-i) pie zovade :"}},
                 nullptr);
    ReportSQL.addCalcField(QStringLiteral("ShKlients"), db::FieldType::Text, 200);
    // The dash appears only with a telephone: a blank one, or one of spaces alone, leaves just the
    // client's name.
    ReportSQL.onCalcFields = [](db::DataSet& ds) {
        const QString t = ds.field(u"TELEFONS").asString().trimmed();
        ds.field(u"ShKlients")
            .setValue(ds.field(u"KLIENTS").asString() + (t.isEmpty() ? QString() : QStringLiteral("-") + t));
    };
    rep::ColumnStyle stils;
    stils.captionHeight = 8;
    QRBand3->height = 10;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    rep::addColumns(QuickRep1, QRBand3, QRBand2, QRBand4,
                    {Teksts("Klienta nosaukums / Telefons", "ShKlients", 50),
                     Teksts("Pavadz/ Abon. numurs", "NR_PAVADZ", 20, ""),
                     Teksts("Iegādes datums", "DATUMS", 18, "dd.MM.yyyy"),
                     Teksts("Derīguma termiņš", "DAT_ATKR", 18, "dd.MM.yyyy"),
                     Teksts("Zovade nosaukums", "PRECE", 46),
                     {.caption = QStringLiteral("Daudzums"),
                      .field = QStringLiteral("DAUDZUMS"),
                      .width = 16,
                      .align = Qt::AlignRight,
                      .mask = QStringLiteral("0.###")},
                     Naudas("Summa", "SUMMA_AR_PVN", 20, true),
                     Teksts("Aģentas/Meistars pie zovade", "PREC_AGENTS", 40),
                     Teksts("Izmantošan. datums", "AKTIVIZ_DAT", 18, "dd.MM.yyyy"),
                     Naudas("Bonusa summa", "BONUS_SUM", 20, true)},
                    stils);
}

void TPrAgentuAtskBonusiZovade::UzstaditNosacijumu(const QString& loceklis, const db::Condition& nosacijums) {
    // the line's own agent
    if (loceklis == QLatin1String("PrecAgentiWhere"))
        PrecAgentuWhere = nosacijums;
    else
        TAgentuBonusuAtskaite::UzstaditNosacijumu(loceklis, nosacijums);
}

bool TPrAgentuAtskBonusiZovade::SavaOpcija(const QString& n, const QVariant& v) {
    if (n == QLatin1String("DatumaVeids")) {
        // Here too any value other than 1 means the second mode, the activation date.
        DatumaVeids = v.toInt();
        return true;
    }
    return false;
}

// Gives one row per goods line. With price 10, quantity 2, VAT 21 and markup -10 the sum is 10 * 2
// * 1.21 * 0.90 = 21.78. Lines without an agent stay in through the left join, and a missing bonus
// reads as 0; by activation date, lines that have none drop out. The agent condition can go
// through the O_PAVOUT column list because that list also names O_PRCOUT.ISPRECAGENTS and O_PRCOUT
// is joined here.
QString TPrAgentuAtskBonusiZovade::VeidotVaicajumu(db::Params& p) const {
    return QStringLiteral(
               "SELECT O_PAVOUT.DATUMS, O_PAVOUT.NR_PAVADZ, O_PAVOUT.DAT_ATKR, N_KLIENT.GNOS KLIENTS, "
               "N_KLIENT.TELEFONS, N_KLPREC.GNOS PRECE, O_PRCOUT.DAUDZUMS, CAST(O_PRCOUT.CENA * "
               "O_PRCOUT.DAUDZUMS * (1 + COALESCE(O_PRCOUT.NODOKLIS, 0) / 100) * (1 + "
               "COALESCE(O_PRCOUT.PIECENOJ, 0) / 100) AS DOUBLE PRECISION) SUMMA_AR_PVN, "
               "COALESCE(O_PRCOUT.BONUS_SUM, 0) BONUS_SUM, O_PRCOUT.ISPRECAGENTS, N_AGENTS.GNOS "
               "PREC_AGENTS, O_PRCOUT.AKTIVIZ_DAT FROM O_PAVOUT JOIN O_PRCOUT ON O_PRCOUT.ISPAVOUT = "
               "O_PAVOUT.ISN JOIN N_KLIENT ON N_KLIENT.ISN = O_PAVOUT.ISKLIENT JOIN N_KLPREC ON "
               "O_PRCOUT.ISPRECE = N_KLPREC.ISN LEFT JOIN N_AGENTS ON O_PRCOUT.ISPRECAGENTS = N_AGENTS.ISN") +
           (DatumaVeids == 1 ? QStringLiteral(" WHERE O_PAVOUT.DATUMS BETWEEN :DATNO AND :DATLIDZ")
                             : QStringLiteral(" WHERE O_PRCOUT.AKTIVIZ_DAT BETWEEN :DATNO AND :DATLIDZ")) +
           ApstiprinasanasWhere(Apstiprinasana, QStringLiteral("O_PAVOUT")) +
           AtlasesAste({&NodaluWhere, &KlientuWhere, &KlGrupuWhere, &PrecAgentuWhere},
                       QStringLiteral("O_PAVOUT"), QStringLiteral("ATL"), p) +
           QStringLiteral(" ORDER BY O_PAVOUT.DATUMS, N_KLIENT.GNOS, O_PAVOUT.ISN, O_PRCOUT.ISN");
}

void TPrAgentuAtskBonusiZovade::Sagatavot() {
    QuickRep1.title =
        TranslateLine(QStringLiteral("TPrAgentuAtskBonusiZovade"), QStringLiteral("QuickRep1BeforePrintH1"),
                      QStringLiteral("AĢENTU BONUSA ATSKAITE NO PRECĒM par laika periodu")) +
        QLatin1Char(' ') + Periods(DatumsNo, DatumsLidz) + QLatin1Char(' ') +
        (DatumaVeids == 1 ? TranslateLine(QStringLiteral("TPrAgentuAtskBonusiZovade"),
                                          QStringLiteral("QuickRep1BeforePrintH2"),
                                          QStringLiteral("(izrakstīšanas datums)"))
                          : TranslateLine(QStringLiteral("TPrAgentuAtskBonusiZovade"),
                                          QStringLiteral("QuickRep1BeforePrintH3"),
                                          QStringLiteral("(atprečošanas datums)")));
    // The totals belong to one run; without this a repeated run would add to the old ones.
    Notirit();
    if (!ReportSQL.active()) return;
    // Unlike the waybill report, a row has one agent here, the one on the goods line.
    for (ReportSQL.first(); !ReportSQL.eof(); ReportSQL.next())
        Pievienot(ReportSQL.field(u"ISPRECAGENTS").asInt64(), ReportSQL.field(u"PREC_AGENTS").asString(),
                  ReportSQL.field(u"BONUS_SUM").asDouble());
    ReportSQL.first();
}
