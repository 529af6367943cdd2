/*
 * Lays out the table of clients' special conditions and assembles the one SQL statement that fills
 * it. The constructor binds each column to a field name, and PirmsVaicajuma must return exactly
 * those names as aliases. The statement is a union of item conditions and group conditions, both
 * narrowed by the same client, client group and agent choices.
 */
#include "reports/clients/PrSpecCenasForm.h"

#include "reports/clients/KlientuIzkartojums.h"

TPrSpecCenas::TPrSpecCenas(db::Connection& db)
    : TKlientuAtskaite(db, QStringLiteral("PrSpecCenas"), QStringLiteral("KLIENTU SPECIĀLĀS CENAS")) {
    // a client without conditions still gets the page with its title
    QuickRep1.printIfEmpty = true;
    KlientuTabula t(QuickRep1, QRBand3, QRBand2, QRBand4);
    t.kolonna("Klients", "KLIENTS", 50, false, true);
    t.kolonna("Zovade/Grupas nosaukums", "PRECE", 60, false, true);
    t.kolonna("Zovade artikuls", "ARTIKULS", 24, false, true);
    rep::Element* v = t.kolonna("Atlaides/ Cenas lielums", "VERTIBA", 25, false);
    // a number, without a total
    v->mask = QStringLiteral("0.000");
    v->align = Qt::AlignRight | Qt::AlignTop;
    t.kolonna("Speciālā cena vai atlaide", "VEIDS", 25, false);
}

void TPrSpecCenas::PirmsVaicajuma() {
    m_parametri = db::Params();
    AgentiNoKartinas = false;
    // Only the client key comes from the table passed in. The group and the agent are read from
    // the client's card under either agent name, which is why both branches must join N_KLIENT.
    const auto atlase = [this](const QString& t) {
        db::ColumnList kol;
        kol.add(QStringLiteral("ISKLIENT"), t + QStringLiteral(".ISKLIENT"))
            .add(QStringLiteral("N_KLIENT.ISN"), t + QStringLiteral(".ISKLIENT"))
            .add(QStringLiteral("ISKLGRUPA"), QStringLiteral("N_KLIENT.ISKLGRUPA"))
            .add(QStringLiteral("ISAGENTS"), QStringLiteral("N_KLIENT.ISKLAGENTS"))
            .add(QStringLiteral("N_KLIENT.ISKLAGENTS"), QStringLiteral("N_KLIENT.ISKLAGENTS"));
        return Un({&KlientuWhere, &KlGrupuWhere, &AgentuWhere}, kol);
    };
    // the value and the kind as the line prints them: a discount in percent, any other its price
    const auto kolonnas = [](const QString& t) {
        // FLAG 2 with ATLAIDE 5 gives 5 and '%'; FLAG 1 with CENA_1 3.2 gives 3.2 and 'Cena'. An
        // unlisted flag such as 7 shows CENA_1 and the text '7'.
        return QStringLiteral("CASE WHEN %1.FLAG = 2 THEN %1.ATLAIDE ELSE %1.CENA_1 END VERTIBA, "
                              "CASE %1.FLAG WHEN 1 THEN 'Cena' WHEN 2 THEN '%' WHEN 3 THEN 'Nr.' "
                              "ELSE CAST(%1.FLAG AS VARCHAR(11)) END VEIDS")
            .arg(t);
    };
    // UNION without ALL merges rows equal in all five columns into one line. The second branch
    // must keep the same column count and order, so a blank fills the article a group lacks.
    m_sql = QStringLiteral("SELECT N_KLIENT.GNOS KLIENTS, N_KLPREC.GNOS PRECE, N_KLPREC.ARTIKULS, ") +
            kolonnas(QStringLiteral("O_SPECCENAS")) +
            // a department's special price (flag 2) keeps a department's key where a client's would be
            QStringLiteral(" FROM O_SPECCENAS JOIN N_KLIENT ON N_KLIENT.ISN = O_SPECCENAS.ISKLIENT "
                           "JOIN N_KLPREC ON N_KLPREC.ISN = O_SPECCENAS.ISPRECE "
                           "WHERE COALESCE(O_SPECCENAS.KLIENTNODALAFLAG, 0) <> 2") +
            atlase(QStringLiteral("O_SPECCENAS")) +
            QStringLiteral(" UNION SELECT N_KLIENT.GNOS, N_PRGRUP.GNOS, CAST(' ' AS VARCHAR(16)), ") +
            kolonnas(QStringLiteral("O_CENASPRGRUPAS")) +
            QStringLiteral(" FROM O_CENASPRGRUPAS JOIN N_KLIENT ON N_KLIENT.ISN = O_CENASPRGRUPAS.ISKLIENT "
                           "JOIN N_PRGRUP ON N_PRGRUP.ISN = O_CENASPRGRUPAS.ISPRGRUPA WHERE 1 = 1") +
            atlase(QStringLiteral("O_CENASPRGRUPAS"));
    // The order goes by position because the two branches take their names from different tables.
    m_orderBy = QStringLiteral(" ORDER BY 1, 2, 3, 4, 5");
}
