/*
 * Builds two reports on the same three document tables, sales waybills, payments and returns: one
 * sums them per client and currency, the other prints them line by line under currency groups. In
 * both, PirmsVaicajuma joins three SELECTs with UNION ALL, and the two SQL helpers at the top
 * supply the currency conversion. The summary report also needs Sagatavot to run over the fetched
 * rows before its footer prints, because the totals per currency are gathered there and not in the
 * query.
 */
#include "reports/clients/PrPavUnApmForm.h"

#include "reports/clients/KlientuIzkartojums.h"
#include "reports/ramis/AtlasesJosla.h"

// Returns SQL text, not a number. An amount of 110 at a rate of 1.1 becomes 100; at a rate of 0 or
// NULL it stays 110, which also keeps the division from failing. The amount is pasted in without
// brackets, so a caller passing a sum must bracket it, as the payments do; otherwise only the last
// term would be divided.
QString KonvertetaSumma(const QString& summa, const QString& kurss) {
    return QStringLiteral("CASE WHEN COALESCE(%2, 0) = 0 THEN %1 ELSE %1 / %2 END").arg(summa, kurss);
}

// Takes the newest rate dated on or before the document: with 1.10 from 01.03 and 1.20 from 10.03,
// a return of 05.03 gets 1.10. FIRST 1 keeps the subquery to a single value. NULLIF turns a rate
// of 0 into NULL and COALESCE turns NULL into 1, so the result can be divided by without a further
// check.
QString AtgriesanasKurss(const QString& valuta, const QString& datums) {
    return QStringLiteral("COALESCE(NULLIF((SELECT FIRST 1 V.KURSS FROM N_VALUTA V WHERE V.INOS = %1 AND "
                          "V.DATUMS <= %2 ORDER BY V.DATUMS DESC), 0), 1)")
        .arg(valuta, datums);
}

namespace {

// The three parts' fixed text: each document table joined to its client, in the period, on the
// conditions of the form.
struct Dokumenti {
    QString pardots, apmaksas, atgriezts;
};

} // namespace

TPrPavUnApm::TPrPavUnApm(db::Connection& db)
    : TKlientuAtskaite(db, QStringLiteral("PrPavUnApm"),
                       QStringLiteral("IZRAKSTĪTS, APMAKSĀTS UN ATGRIEZTS PAR VALŪTĀM")) {
    // quick forms: the run's log row alone, no stopwatch
    BezHronometra = true;
    QuickRep1.printIfEmpty = true;
    AtlasesJosla(QuickRep1, QRBand1, KlientuAtlasesEtiketes(), nullptr);
    TuksasAtlases(QuickRep1);
    // The amounts are laid out without column totals, since adding up different currencies would
    // mean nothing; the footer lists a total for each currency instead.
    KlientuTabula t(QuickRep1, QRBand3, QRBand2, QRBand4);
    t.kolonna("Klients", "KLIENTS", 70, false, true);
    t.kolonna("Valūta", "VALUTA", 15, false);
    t.kolonna("Realizēts", "REALIZETS", 24, false, false, "0.00");
    t.kolonna("Apmaksāts", "APMAKSATS", 24, false, false, "0.00");
    t.kolonna("Atgriezts", "ATGRIEZTS", 24, false, false, "0.00");
    t.kolonna("Kopā", "KOPA", 24, false, false, "0.00");
    for (const char* l : {"REALIZETS", "APMAKSATS", "ATGRIEZTS", "KOPA"}) {
        rep::Element* e = QRBand2->element(QString::fromLatin1(l));
        e->mask = QStringLiteral("0.00");
        e->align = Qt::AlignRight | Qt::AlignTop;
    }
    QRBand4->height = 14;
    QRBand4
        ->addLabel(QStringLiteral("ValutuVirsraksts"), 0, 1, 190, 4,
                   QStringLiteral("Valūta      Realiz.kopā    Apmaks.kopā   Atgr.kopā   Summa kopā"))
        ->font = rep::defaultFont(8, true);
    // The text is put together from m_kopsummas when the expression is evaluated, so Sagatavot
    // must have filled the list by then. Each currency gives one row, its amounts padded to fixed
    // widths: 100 in a ten-wide column is printed as four spaces and 100.00. Without any rows the
    // text is empty.
    rep::Element* memo = QRBand4->addExpression(QStringLiteral("ValutuKopsummas"), 0, 6, 190, 4, [this] {
        QStringList rindas;
        for (const ValutasKopsumma& v : m_kopsummas)
            rindas << v.valuta + QString::asprintf("     %10.2f  %10.2f  %12.2f  %10.2f", v.realizets,
                                                   v.apmaksats, v.atgriezts, v.kopa);
        return QVariant(rindas.join(QLatin1Char('\n')));
    });
    // The element is one line high, while the number of currencies is known only after the query,
    // so it has to grow.
    memo->stretch = true;
    // The padding lines the amounts up only in a font whose characters are equally wide.
    memo->font = QFont(QStringLiteral("Courier New"), 8);
}

void TPrPavUnApm::PirmsVaicajuma() {
    m_parametri = db::Params();
    const QString klienti = KlientaNosacijumi(QStringLiteral("N_KLIENT"));
    // Builds one part of the union. The parts are matched by position, so summas must give its
    // three amounts in the order R, A, G, with zeros for the two that the table doesn't supply.
    // The client conditions are built once and shared, the document conditions anew for each part.
    // They are appended after arg() has run, so a percent sign inside them is not taken for a
    // placeholder.
    const auto dala = [&](const QString& tabula, const QString& datums, const QString& valuta,
                          const QString& summas, const QString& papildus) {
        return QStringLiteral(
                   "SELECT N_KLIENT.GNOS KLIENTS, N_KLIENT.ISN, D.%1 VALUTA, %2 FROM %3 D JOIN N_KLIENT ON "
                   "N_KLIENT.ISN = D.ISKLIENT WHERE D.%4 >= :DATNO AND D.%4 < CAST(:DATLIDZ AS TIMESTAMP) + "
                   "1")
                   .arg(valuta, summas, tabula, datums) +
               papildus + klienti + Apstiprinatas(QStringLiteral("D")) +
               DokumentaNosacijumi(QStringLiteral("D"));
    };
    // The cast gives the filler the same type as the converted amounts, so the united columns are
    // doubles in every part.
    const QString nulle = QStringLiteral("CAST(0 AS DOUBLE PRECISION)");
    // The balance is sales less payments less returns: 100 sold, 60 paid and 10 returned leave 30.
    // The COALESCE calls and zero fillers keep NULL out of the sums, which would otherwise make
    // the whole difference NULL. Grouping by ISN as well as by name keeps clients of the same name
    // apart.
    m_sql =
        QStringLiteral(
            "SELECT X.KLIENTS, X.ISN, X.VALUTA, SUM(X.R) REALIZETS, SUM(X.A) APMAKSATS, SUM(X.G) ATGRIEZTS, "
            "SUM(X.R) - SUM(X.A) - SUM(X.G) KOPA FROM (") +
        dala(QStringLiteral("O_PAVOUT"), QStringLiteral("DATUMS"), QStringLiteral("PAVADZ_VAL"),
             QStringLiteral("CAST(%1 AS DOUBLE PRECISION) R, %2 A, %2 G")
                 .arg(KonvertetaSumma(QStringLiteral("COALESCE(D.KOPSUMMA, 0)"),
                                      QStringLiteral("D.VAL_KURSS")),
                      nulle),
             {}) +
        QStringLiteral(" UNION ALL ") +
        dala(QStringLiteral("O_APMAKS"), QStringLiteral("APMAKS_DAT"), QStringLiteral("VALUTA"),
             QStringLiteral("%2 R, CAST(%1 AS DOUBLE PRECISION) A, %2 G")
                 .arg(KonvertetaSumma(
                          QStringLiteral("(COALESCE(D.APMAKS_SUM, 0) + COALESCE(D.PARPALIKUM, 0))"),
                          QStringLiteral("D.VAL_KURSS")),
                      nulle),
             {}) +
        QStringLiteral(" UNION ALL ") +
        dala(QStringLiteral("O_ATGPAV"), QStringLiteral("DATUMS"), QStringLiteral("VALUTA"),
             QStringLiteral("%2 R, %2 A, CAST(COALESCE(D.KOPSUMMA, 0) / %1 AS DOUBLE PRECISION) G")
                 .arg(AtgriesanasKurss(QStringLiteral("D.VALUTA"), QStringLiteral("D.DATUMS")), nulle),
             QStringLiteral(" AND D.FROM_WHAT = 2")) +
        QStringLiteral(") X GROUP BY X.KLIENTS, X.ISN, X.VALUTA");
    // The numbers are positions in the select list: client name, client ISN, currency.
    m_orderBy = QStringLiteral(" ORDER BY 1, 2, 3");
}

// Adds the fetched lines up by currency for the footer. The list is cleared first, so a second run
// doesn't add to the totals of the first, and it stays empty when the query isn't open.
void TPrPavUnApm::Sagatavot() {
    m_kopsummas.clear();
    if (!ReportSQL.active()) return;
    for (int r = 0; r < ReportSQL.fetchedCount(); ++r) {
        // Trimming joins padded and unpadded codes into one total. A line without a currency with
        // 50 and an EUR line with 30 give a single EUR entry of 80, although the query returns
        // them as two lines.
        QString v = ReportSQL.value(r, u"VALUTA").toString().trimmed();
        // a document without a currency is in euro
        if (v.isEmpty()) v = QStringLiteral("EUR");
        // A plain search in a vector, because a map sorted by code would lose the order in which
        // the currencies were met.
        auto i = std::find_if(m_kopsummas.begin(), m_kopsummas.end(),
                              [&v](const ValutasKopsumma& k) { return k.valuta == v; });
        // insert returns an iterator to the new entry, valid even when the vector has moved its
        // storage; the entry starts with zero amounts, so the additions below serve both cases.
        if (i == m_kopsummas.end()) i = m_kopsummas.insert(m_kopsummas.end(), ValutasKopsumma{v});
        i->realizets += ReportSQL.value(r, u"REALIZETS").toDouble();
        i->apmaksats += ReportSQL.value(r, u"APMAKSATS").toDouble();
        i->atgriezts += ReportSQL.value(r, u"ATGRIEZTS").toDouble();
        i->kopa += ReportSQL.value(r, u"KOPA").toDouble();
    }
}

TPrPavUnApmIzversta::TPrPavUnApmIzversta(db::Connection& db)
    : TKlientuAtskaite(db, QStringLiteral("PrPavUnApmIzversta"),
                       QStringLiteral("Pavadzīmes un apmaksas izvērstais sadalījums valūtās")) {
    BezHronometra = true;
    QuickRep1.page.landscape = true;
    QuickRep1.printIfEmpty = true;
    QuickRep1.lastPageFooter = true;
    LapasPlatums(QuickRep1, 277);
    AtlasesJosla(QuickRep1, QRBand1, KlientuAtlasesEtiketes(), nullptr);
    TuksasAtlases(QuickRep1);
    // The group starts anew whenever VALUTA changes, so the query must be ordered by currency
    // first; any other order would split a currency into several groups.
    rep::Group* g = QuickRep1.addGroup(QStringLiteral("QRGroup1"), {QStringLiteral("VALUTA")}, 5, 6);
    g->header()->addField(QStringLiteral("QRDBTextValuta"), 0, 0.5, 15, 4, QStringLiteral("VALUTA"))->font =
        rep::defaultFont(8, true);
    KlientuTabula t(QuickRep1, QRBand3, QRBand2, QRBand4, g);
    QRBand3->addLabel(QStringLiteral("ValutaTitle"), 0, 5, 15, 8, QStringLiteral("Valūta"))->font =
        rep::defaultFont(7, true);
    // Leaves the first 15 units free for the currency title and the group's currency field, both
    // placed at 0.
    t.x = 16;
    t.kolonna("Dokumenta numurs", "NUMURS", 34, false, true);
    t.kolonna("Datums", "DATUMS", 17, false)->mask = QStringLiteral("dd.MM.yyyy");
    t.kolonna("Dokumenta tips", "DOK_TIPS", 38, false);
    t.kolonna("Klients", "GNOS", 60, false, true);
    t.kolonna("Saņemts", "SANEMTS", 24, true, false, "0.00");
    t.kolonna("Izdots", "IZDOTS", 24, true, false, "0.00");
    t.kolonna("Saņemts EUR", "SANEMTSLVL", 24, true, false, "0.00");
    t.kolonna("Izdots EUR", "IZDOTSLVL", 24, true, false, "0.00");
    // the report's totals are in euro only
    for (const char* l : {"SumSANEMTS", "SumIZDOTS"})
        QuickRep1.element(QString::fromLatin1(l))->enabled = false;
    t.etiketes(nullptr, "Kopā :");
    // Makes room below the totals for the two signature lines at 10 and 17.
    QRBand4->height = 24;
    QRBand4->addLabel(QStringLiteral("Direktors"), 0, 10, 190, 4,
                      QStringLiteral("Direktors __________________________________________________"));
    QRBand4->addLabel(QStringLiteral("Gramatvede"), 0, 17, 190, 4,
                      QStringLiteral("Grāmatvede ____________________________________________________"));
}

void TPrPavUnApmIzversta::PirmsVaicajuma() {
    m_parametri = db::Params();
    const QString klienti = KlientaNosacijumi(QStringLiteral("N_KLIENT"));
    // Completes a part that already has its SELECT and FROM, where the document table must be
    // called D. Rows alike in all the columns of grupet come out as one line with their amounts
    // added.
    const auto dala = [&](const QString& sql, const QString& datums, const QString& grupet) {
        return sql +
               QStringLiteral(" JOIN N_KLIENT ON N_KLIENT.ISN = D.ISKLIENT WHERE D.%1 >= :DATNO AND D.%1 < "
                              "CAST(:DATLIDZ AS TIMESTAMP) + 1")
                   .arg(datums) +
               klienti + Apstiprinatas(QStringLiteral("D")) + DokumentaNosacijumi(QStringLiteral("D")) +
               QStringLiteral(" GROUP BY ") + grupet;
    };
    // The column names come from the list after X in the outer query, so the three parts must keep
    // the same order. FLAG records which table a line is from. The returns carry 0 as their rate,
    // because theirs is looked up in the outer query.
    const QString x =
        dala(QStringLiteral(
                 "SELECT D.VAL_KURSS KURSS, CAST(D.NR_PAVADZ AS VARCHAR(60)) NUMURS, D.DATUMS, "
                 "D.PAVADZ_VAL VALUTA, N_KLIENT.GNOS, SUM(COALESCE(D.KOPSUMMA, 0)) SUMMA, 1 FLAG FROM "
                 "O_PAVOUT D"),
             QStringLiteral("DATUMS"),
             QStringLiteral("N_KLIENT.GNOS, D.VAL_KURSS, D.PAVADZ_VAL, D.DATUMS, D.NR_PAVADZ")) +
        QStringLiteral(" UNION ALL ") +
        // the payment's number whole
        dala(QStringLiteral("SELECT D.VAL_KURSS, CAST(D.APMAKS_DOK AS VARCHAR(60)), D.APMAKS_DAT, D.VALUTA, "
                            "N_KLIENT.GNOS, SUM(COALESCE(D.APMAKS_SUM, 0) + COALESCE(D.PARPALIKUM, 0)), 2 "
                            "FROM O_APMAKS D"),
             QStringLiteral("APMAKS_DAT"),
             QStringLiteral("N_KLIENT.GNOS, D.VALUTA, D.APMAKS_DAT, D.APMAKS_DOK, D.VAL_KURSS")) +
        QStringLiteral(" UNION ALL ") +
        dala(QStringLiteral(
                 "SELECT CAST(0 AS DOUBLE PRECISION), CAST(D.NR_PAVADZ AS VARCHAR(60)), D.DATUMS, D.VALUTA, "
                 "N_KLIENT.GNOS, SUM(COALESCE(D.KOPSUMMA, 0)), 3 FROM O_ATGPAV D"),
             QStringLiteral("DATUMS"), QStringLiteral("N_KLIENT.GNOS, D.VALUTA, D.DATUMS, D.NR_PAVADZ"));
    // FLAG chooses the side: waybills fill the SANEMTS pair, payments and returns the IZDOTS pair,
    // and the other pair is 0. A waybill of 110 at a rate of 1.1 gives SANEMTS 100 and SANEMTSLVL
    // 110. The LVL columns take the amount undivided.
    m_sql =
        QStringLiteral(
            "SELECT X.*, CAST(CASE X.FLAG WHEN 1 THEN 'Izrakstīšanas pavadzīme' WHEN 2 THEN 'Apmaksa' ELSE "
            "'Atgriešanas pavadzīme' END AS VARCHAR(30)) DOK_TIPS, "
            "CAST(CASE WHEN X.FLAG = 1 THEN %1 ELSE 0 END AS DOUBLE PRECISION) SANEMTS, "
            "CAST(CASE WHEN X.FLAG = 2 THEN %1 WHEN X.FLAG = 3 THEN X.SUMMA / %2 ELSE 0 END AS DOUBLE "
            "PRECISION) "
            "IZDOTS, CAST(CASE WHEN X.FLAG = 1 THEN X.SUMMA ELSE 0 END AS DOUBLE PRECISION) SANEMTSLVL, "
            "CAST(CASE WHEN X.FLAG <> 1 THEN X.SUMMA ELSE 0 END AS DOUBLE PRECISION) IZDOTSLVL FROM (")
            .arg(KonvertetaSumma(QStringLiteral("X.SUMMA"), QStringLiteral("X.KURSS")),
                 AtgriesanasKurss(QStringLiteral("X.VALUTA"), QStringLiteral("X.DATUMS"))) +
        x + QStringLiteral(") X (KURSS, NUMURS, DATUMS, VALUTA, GNOS, SUMMA, FLAG)");
    // Currency comes first for the group band. Within a client and date FLAG puts the waybill
    // before the payment and the return.
    m_orderBy = QStringLiteral(" ORDER BY X.VALUTA, X.GNOS, X.DATUMS, X.FLAG, X.NUMURS");
}
