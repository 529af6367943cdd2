/*
 * Prints a block for each buyer name, with a line per structural unit and header and footer
 * figures that the main query does not carry. PirmsVaicajuma builds the query for the lines.
 * Sagatavot works from the fetched rows: it collects the buyers and reads their opening balances,
 * payments and returns into m_klienti, with m_grupas linking a name to its buyers. While printing,
 * the band expressions call grupa(), which adds those figures up for the name on the current row,
 * so Sagatavot has to run after the fetch and before the print.
 */
#include "reports/clients/PrNorekArPircStruktForm.h"

#include "common/aprekini/KlientaBilance.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "reports/clients/KlientuIzkartojums.h"
#include "reports/ramis/AtlasesJosla.h"

TPrNorekArPircStrukt::TPrNorekArPircStrukt(db::Connection& db)
    : TKlientuAtskaite(db, QStringLiteral("PrNorekArPircStrukt"),
                       QStringLiteral("NORĒĶINS AR PIRCĒJIEM PAR STRUKTŪRVIENĪBĀM")) {
    QuickRep1.printIfEmpty = true;
    AtlasesJosla(QuickRep1, QRBand1, KlientuAtlasesEtiketes(), nullptr);
    TuksasAtlases(QuickRep1);
    // The group breaks on the name, which is also the key of m_grupas and the first column of the
    // ORDER BY. Changing one of the three alone would separate a footer from its figures or open
    // the same group twice.
    KlientsSakums = QuickRep1.addGroup(QStringLiteral("KlientsSakums"), {QStringLiteral("KLIENTS")}, 10, 16);
    KlientsSakums->footer()->name = QStringLiteral("KlientaBeigas");
    KlientuTabula t(QuickRep1, QRBand3, QRBand2, QRBand4, KlientsSakums);
    t.kolonna("Klienta nosaukums", "STRUKTURVIEN", 80, false, true);
    t.kolonna("Pārdotā prece ar PVN", "SUMMAARPVN", 26, true, false, "0.00");
    t.kolonna("Tajā skaitā PVN", "PVNSUMMA", 26, true, false, "0.00");
    t.kolonna("Zovade summa bez PVN", "SUMMABEZPVN", 26, true, false, "0.00");
    // No total is asked for here. The footer takes returns from Sagatavot, which counts them
    // whichever unit they name.
    t.kolonna("Atgrieztā prece ar PVN", "ATGRSUMMA", 26, false, false, "0.00");
    rep::Element* atgr = QRBand2->element(QStringLiteral("ATGRSUMMA"));
    atgr->mask = QStringLiteral("0.00");
    atgr->align = Qt::AlignRight | Qt::AlignTop;
    // the summary holds no totals
    for (const char* s : {"SumSUMMAARPVN", "SumPVNSUMMA", "SumSUMMABEZPVN"})
        QuickRep1.element(QString::fromLatin1(s))->enabled = false;
    QRBand4->height = 0;
    t.etiketes("Kopā klientam:", "");
    QuickRep1.element(QStringLiteral("KopaTeksts"))->enabled = false;

    rep::Band* galva = KlientsSakums->header();
    const QFont b = rep::defaultFont(8, true);
    galva->addLabel(QStringLiteral("KlientsTeksts"), 0, 0.5, 20, 4, QStringLiteral("Klients :"))->font = b;
    galva->addField(QStringLiteral("QRDBTextKlients"), 21, 0.5, 150, 4, QStringLiteral("KLIENTS"))->font = b;
    galva->addLabel(QStringLiteral("SakTeksts"), 0, 5, 50, 4, QStringLiteral("Atlikums uz perioda sākumu :"))
        ->font = b;
    // Evaluated while printing, because the figure depends on the current row and the maps are
    // still empty in the constructor. The width of 10 pads short numbers and trimmed() removes the
    // padding, so 12.5 prints as 12.50.
    galva
        ->addExpression(QStringLiteral("shKlientaAtlikums"), 51, 5, 30, 4,
                        [this] { return QVariant(QString::asprintf("%10.2f", grupa().sakums).trimmed()); })
        ->font = b;
    rep::Band* beigas = KlientsSakums->footer();
    // Only the pointer is taken now; value() is read when the footer prints. The element belongs
    // to the SUMMAARPVN column, so the lookup has to follow the kolonna calls.
    rep::Sum* pardots = QuickRep1.element(QStringLiteral("GrSumSUMMAARPVN"))->sum;
    const struct {
        const char *vards, *teksts;
        double y;
        std::function<double()> vertiba;
    } rindas[] = {
        {"shApmaksats", "Apmaksāts:", 6, [this] { return grupa().apmaksats; }},
        {"shAtgriezts", "Atgriezts :", 10, [this] { return grupa().atgriezts; }},
        {"shAtlUzBeigam", "Atlikums uz beigām :", 14,
         [this, pardots] {
             // Sales come from the group's sum over the lines, the other three from Sagatavot.
             // Opening 200, sold 500, paid 450 and returned 50 close at 200.
             const Klienta k = grupa();
             return k.sakums + pardots->value() - k.apmaksats - k.atgriezts;
         }},
    };
    beigas->height = 19;
    for (const auto& r : rindas) {
        beigas
            ->addLabel(QString::fromLatin1(r.vards) + QStringLiteral("Teksts"), 0, r.y, 50, 4,
                       QString::fromUtf8(r.teksts))
            ->font = b;
        // The array is local to the constructor while the expression runs later, during printing.
        // The lambda therefore captures its own copy of the function; a reference to r would
        // dangle.
        std::function<double()> v = r.vertiba;
        beigas
            ->addExpression(QString::fromLatin1(r.vards), 51, r.y, 30, 4,
                            [v] { return QVariant(QString::number(v(), 'f', 2)); })
            ->font = b;
    }
}

// Adds up the buyers sharing the name on the current row. A name absent from m_grupas yields an
// empty list, and so zeros.
TPrNorekArPircStrukt::Klienta TPrNorekArPircStrukt::grupa() const {
    Klienta k;
    auto& ds = const_cast<db::DataSet&>(ReportSQL);
    for (qint64 isn : m_grupas.value(ds.field(u"KLIENTS").asString())) {
        const Klienta v = m_klienti.value(isn);
        k.sakums += v.sakums;
        k.apmaksats += v.apmaksats;
        k.atgriezts += v.atgriezts;
    }
    return k;
}

// The query joins two halves. The first gives a buyer with no waybill in the period a single line
// with a blank unit and zero sums, so that its balance is still shown; the second gives a line per
// buyer and unit with the sums of the waybills. Both halves must keep the same columns in the same
// order, as UNION ALL matches them by position.
void TPrNorekArPircStrukt::PirmsVaicajuma() {
    m_parametri = db::Params();
    const QString klienti = KlientaNosacijumi(QStringLiteral("N_KLIENT"));
    // These conditions go inside the CASE of the sums and not into the WHERE, so a unit whose
    // waybills fail them keeps its line with zeros. The 1 = 1 before them lets the text begin with
    // AND or be empty.
    const QString dok = DokumentaNosacijumi(QStringLiteral("D"));
    const QString apst = Apstiprinatas(QStringLiteral("D"));
    // The upper bound is the start of the next day, exclusive. With DATLIDZ of 31 March a waybill
    // stamped 31 March 18:00 is in and one of 1 April 00:00 is out.
    const QString periods =
        QStringLiteral(" D.DATUMS >= :DATNO AND D.DATUMS < CAST(:DATLIDZ AS TIMESTAMP) + 1");
    // a client without a group is listed too; the units match null-safe, so waybills naming none stay
    m_sql =
        QStringLiteral(
            "SELECT X.*, CAST(COALESCE((SELECT SUM(R.KOPSUMMA) FROM O_ATGPAV R WHERE R.FROM_WHAT = 2 AND "
            "R.ISKLIENT = X.ISN AND R.ISKLSTRV IS NOT DISTINCT FROM X.ISKLSTRV AND R.DATUMS >= :DATNO AND "
            "R.DATUMS < CAST(:DATLIDZ AS TIMESTAMP) + 1), 0) AS DOUBLE PRECISION) ATGRSUMMA FROM ("
            "SELECT N_KLIENT.ISN, N_KLIENT.GNOS KLIENTS, N_KLIENT.SAKATLSUM, N_KLIENT.SAKATLDAT, "
            "CAST(' ' AS VARCHAR(250)) STRUKTURVIEN, 0 ISKLSTRV, CAST(0 AS DOUBLE PRECISION) SUMMAARPVN, "
            "CAST(0 AS DOUBLE PRECISION) PVNSUMMA, CAST(0 AS DOUBLE PRECISION) SUMMABEZPVN FROM N_KLIENT "
            "LEFT JOIN N_KLGRUP ON N_KLGRUP.ISN = N_KLIENT.ISKLGRUPA WHERE N_KLIENT.PIRCEJS = 'T'") +
        klienti +
        QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM O_PAVOUT D WHERE D.ISKLIENT = N_KLIENT.ISN AND") +
        periods +
        QStringLiteral(
            ") UNION ALL SELECT N_KLIENT.ISN, N_KLIENT.GNOS, N_KLIENT.SAKATLSUM, N_KLIENT.SAKATLDAT, "
            "CAST(COALESCE(N_KL_STRV.GNOS, '') AS VARCHAR(250)), D.ISKLSTRV, "
            "CAST(SUM(CASE WHEN 1 = 1") +
        dok +
        QStringLiteral(
            " THEN COALESCE(D.KOPSUMMA, 0) ELSE 0 END) AS DOUBLE PRECISION), CAST(SUM(CASE WHEN 1 = 1") +
        dok +
        QStringLiteral(
            " THEN COALESCE(D.PVNSUMMA, 0) ELSE 0 END) AS DOUBLE PRECISION), CAST(SUM(CASE WHEN 1 = 1") +
        dok +
        QStringLiteral(
            " THEN COALESCE(D.BEZPVNSUMMA, 0) ELSE 0 END) AS DOUBLE PRECISION) FROM N_KLIENT JOIN O_PAVOUT D "
            "ON D.ISKLIENT = N_KLIENT.ISN LEFT JOIN N_KL_STRV ON N_KL_STRV.ISN = D.ISKLSTRV WHERE "
            "N_KLIENT.PIRCEJS = 'T' AND") +
        periods + apst + klienti +
        QStringLiteral(
            " GROUP BY N_KLIENT.ISN, N_KLIENT.GNOS, N_KLIENT.SAKATLSUM, N_KLIENT.SAKATLDAT, N_KL_STRV.GNOS, "
            "D.ISKLSTRV) X");
    m_orderBy = QStringLiteral(" ORDER BY X.KLIENTS, X.ISN, X.STRUKTURVIEN, X.ISKLSTRV");
}

void TPrNorekArPircStrukt::Sagatavot() {
    // Cleared before the early returns, so a run without rows does not keep the buyers of the
    // previous one.
    m_klienti.clear();
    m_grupas.clear();
    if (!ReportSQL.active()) return;
    for (int r = 0; r < ReportSQL.fetchedCount(); ++r) {
        const qint64 k = ReportSQL.value(r, u"ISN").toInt64();
        // A buyer has a row for each of its units. Without this check it would enter m_grupas
        // repeatedly and grupa() would multiply its figures: an opening balance of 100 over three
        // units would show as 300.
        if (m_klienti.contains(k)) continue;
        m_klienti.insert(k, {});
        m_grupas[ReportSQL.value(r, u"KLIENTS").toString()] << k;
    }
    // With no buyers the queries below would have an empty IN list.
    if (m_klienti.isEmpty()) return;
    // the opening balance on every document; the footer's payments and returns on the approval and
    // the documents' conditions, each read once for every buyer of the report
    const QDateTime vakar(DatumsNo.addDays(-1), QTime(0, 0));
    std::vector<qint64> visi;
    for (auto i = m_klienti.cbegin(); i != m_klienti.cend(); ++i)
        visi.push_back(i.key());
    // The balance is asked for the day before the period, 31 March for a start of 1 April, because
    // documents from DATNO on are added separately in the footer. A buyer missing from the result
    // reads as 0 below.
    const QHash<qint64, double> bilances =
        KlientuBilances(Savienojums(), visi, false, {}, vakar, &Lasisana());
    for (auto i = m_klienti.begin(); i != m_klienti.end(); ++i)
        i->sakums = core::roundMoney(bilances.value(i.key()));
    const std::vector<db::Value> atslegas(visi.begin(), visi.end());
    const db::Condition kuri = db::Condition().add(QStringLiteral("ISKLIENT"), db::Op::In, atslegas);
    // A row gives the table, its date column, the amount to sum and, as a member pointer, the
    // field of Klienta that receives the total. Both queries thus share one text and one loop.
    const struct {
        const char *tabula, *datums, *summa;
        double Klienta::*merkis;
    } summas[] = {{"O_APMAKS", "APMAKS_DAT", "COALESCE(D.APMAKS_SUM, 0) + COALESCE(D.PARPALIKUM, 0)",
                   &Klienta::apmaksats},
                  {"O_ATGPAV", "DATUMS", "COALESCE(D.KOPSUMMA, 0)", &Klienta::atgriezts}};
    for (const auto& s : summas) {
        // Emptied for each table, then passed to the query only after the condition helpers have
        // been called for its text. Binding earlier would miss whatever they set.
        m_parametri = db::Params();
        const QString sql =
            QStringLiteral(
                "SELECT D.ISKLIENT, SUM(%1) FROM %2 D WHERE D.%3 >= :DATNO AND D.%3 < CAST(:DATLIDZ AS "
                "TIMESTAMP) + 1")
                .arg(QString::fromLatin1(s.summa), QString::fromLatin1(s.tabula),
                     QString::fromLatin1(s.datums)) +
            kuri.andSql(db::ColumnList().add(QStringLiteral("ISKLIENT"), QStringLiteral("D.ISKLIENT")),
                        QStringLiteral("KK")) +
            Apstiprinatas(QStringLiteral("D")) + DokumentaNosacijumi(QStringLiteral("D")) +
            QStringLiteral(" GROUP BY D.ISKLIENT");
        db::Query q(Savienojums(), sql, &Lasisana());
        q.setParam(u"DATNO", DatumsNo);
        q.setParam(u"DATLIDZ", DatumsLidz);
        q.setParams(m_parametri);
        kuri.bind(q, QStringLiteral("KK"));
        // The IN condition limits the result to buyers already in m_klienti, so the index operator
        // adds no entries. A buyer without documents has no row and keeps 0.
        for (q.open(); !q.eof(); q.next())
            m_klienti[q.field(0).asInt64()].*s.merkis = q.field(1).asDouble();
    }
}
