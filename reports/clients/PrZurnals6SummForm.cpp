#include "reports/clients/PrZurnals6SummForm.h"

#include "common/aprekini/KlientaBilance.h"

#include "reports/clients/KlientuIzkartojums.h"
#include "reports/goods/frame/AtlasesJosla.h"

#include <cmath>

TPrZurnals6Summ::TPrZurnals6Summ(db::Connection& db)
    : TKlientuAtskaite(db, QStringLiteral("PrZurnals6Summ"),
                       QStringLiteral("NORĒĶINS AR PIEGĀDĀTĀJIEM (SUMMĀRĀ FORMA)")) {
    QuickRep1.page.landscape = true;
    LapasPlatums(QuickRep1, 277);
    AtlasesJosla(QuickRep1, QRBand1, KlientuAtlasesEtiketes(), nullptr);
    TuksasAtlases(QuickRep1);
    KlientuTabula t(QuickRep1, QRBand3, QRBand2, QRBand4);
    t.numurs([this] { return RindasNr; });
    t.kolonna("Klienta nosaukums", "KLIENTS", 50, false, true);
    t.virs("Atlikums uz perioda sākumu", 2);
    t.kolonna("Parāds", "SAKATLPARADS", 17);
    t.kolonna("Pārmaksa", "SAKATLPARMAKSA", 17);
    t.kolonna("Pārdotā prece ar PVN", "SANEMTSARPVN", 17);
    t.kolonna("Tajā skaitā PVN", "SANEMTSPVN", 16);
    t.kolonna("Zovade summa bez PVN", "SUMMABEZPVN", 17);
    t.virs("APMAKSĀTS", 4);
    t.kolonna("Banka", "BANKA", 16);
    t.kolonna("Kase", "KASE", 16);
    t.kolonna("Cits veids", "CITS", 16);
    t.kolonna("Kopā", "KOPAPMAKSA", 16);
    t.kolonna("Atgrieztā prece ar PVN", "ATGR", 17);
    t.virs("Atlik. uz perioda beigām", 2);
    t.kolonna("Parāds", "BEIGATLPARADS", 17);
    t.kolonna("Pārmaksa", "BEIGATLPARMAKSA", 17);
    for (const char* l : {"SAKATLPARADS", "SAKATLPARMAKSA", "BEIGATLPARADS", "BEIGATLPARMAKSA"})
        TuksMazs(QRBand2->element(QString::fromLatin1(l)));
    t.kopsumma("Kopējā summa", "SAK_ATLIK", "SAKATLPARADS", "BEIGUATLIKUMS", "BEIGATLPARADS");
    t.etiketes(nullptr, "Kopā :");
    // the returned VAT under the returns on the second line
    rep::Sum* pvn = QuickRep1.addSum(QStringLiteral("KopATGRPVN"), QStringLiteral("ATGRPVN"));
    const double x = QRBand2->element(QStringLiteral("ATGR"))->left;
    QRBand4->addLabel(QStringLiteral("AtgrPvnTeksts"), x - 24, 6, 23, 4, QStringLiteral("Atgrieztais PVN"))
        ->font = rep::defaultFont(7, true);
    QRBand4->addSum(QStringLiteral("SumATGRPVN"), x, 6, 17, 4, pvn, QStringLiteral("#0.00"))->font =
        rep::defaultFont(8, true);
    QRBand2->beforePrint = [this] {
        const auto v = [this](const char* f) {
            return std::abs(ReportSQL.field(QString::fromLatin1(f)).asDouble());
        };
        if (v("KOPAPMAKSA") < 0.009 && v("SAK_ATLIK") < 0.009 && v("SANEMTSARPVN") < 0.009 &&
            v("ATGR") < 0.009)
            return false;
        ++RindasNr;
        return true;
    };
}

void TPrZurnals6Summ::PirmsVaicajuma() {
    m_parametri = db::Params();
    RindasNr = 0;
    // the suppliers' card conditions: the client and the group; the agent is the documents'
    AgentiNoKartinas = false;
    const QString piegadatajs =
        QStringLiteral(" AND K.PIEGADAT = 'T'") + KlientaNosacijumi(QStringLiteral("K"));
    const QString apmaksa = QStringLiteral("COALESCE(D.APMAKS_SUM, 0) + COALESCE(D.PARPALIKUM, 0)");
    QString x =
        QStringLiteral(
            "SELECT N_KLIENT.ISN, N_KLIENT.GNOS KLIENTS, N_KLIENT.SAKATLSUM, N_KLIENT.SAKATLDAT, "
            "CAST(CASE WHEN COALESCE(N_KLIENT.SAKATLDAT, %1) < :DATNO THEN COALESCE(N_KLIENT.SAKATLSUM, 0) "
            "ELSE 0 END + COALESCE(PZ.KOPSUMMA_P, 0) - COALESCE(AP.BANKA_P, 0) - COALESCE(AP.KASE_P, 0) - "
            "COALESCE(AP.CITS_P, 0) - COALESCE(AG.KOPSUMMA_P, 0) AS DOUBLE PRECISION) SAK_ATLIK, "
            "CAST(COALESCE(PZ.KOPSUMMA, 0) AS DOUBLE PRECISION) SANEMTSARPVN, "
            "CAST(COALESCE(PZ.PVNSUMMA, 0) AS DOUBLE PRECISION) SANEMTSPVN, "
            "CAST(COALESCE(PZ.BEZPVNSUMMA, 0) AS DOUBLE PRECISION) SUMMABEZPVN, "
            "CAST(COALESCE(AP.BANKA, 0) AS DOUBLE PRECISION) BANKA, "
            "CAST(COALESCE(AP.KASE, 0) AS DOUBLE PRECISION) KASE, "
            "CAST(COALESCE(AP.CITS, 0) AS DOUBLE PRECISION) CITS, "
            "CAST(COALESCE(AP.BANKA, 0) + COALESCE(AP.KASE, 0) + COALESCE(AP.CITS, 0) AS DOUBLE PRECISION) "
            "KOPAPMAKSA, CAST(COALESCE(AG.KOPSUMMA, 0) AS DOUBLE PRECISION) ATGR, "
            "CAST(COALESCE(AG.PVNSUMMA, 0) AS DOUBLE PRECISION) ATGRPVN FROM N_KLIENT")
            .arg(NullesDatums);
    x += Summas({QStringLiteral("PZ"),
                 QStringLiteral("O_PAVADZ"),
                 QStringLiteral("DAT_SANEM"),
                 {{QStringLiteral("KOPSUMMA"), CentosSql(QStringLiteral("COALESCE(D.KOPSUMMA, 0)"))},
                  {QStringLiteral("PVNSUMMA"), CentosSql(QStringLiteral("COALESCE(D.PVNSUMMA, 0)"))},
                  {QStringLiteral("BEZPVNSUMMA"), CentosSql(QStringLiteral("COALESCE(D.BEZPVNSUMMA, 0)"))}},
                 {},
                 piegadatajs});
    x += Summas(
        {QStringLiteral("AP"),
         QStringLiteral("O_APMAKS"),
         QStringLiteral("APMAKS_DAT"),
         {{QStringLiteral("BANKA"),
           QStringLiteral("CASE WHEN COALESCE(AK.BANKAKASECITS, 0) = 0 THEN %1 ELSE 0 END").arg(apmaksa)},
          {QStringLiteral("KASE"),
           QStringLiteral("CASE WHEN AK.BANKAKASECITS = 1 THEN %1 ELSE 0 END").arg(apmaksa)},
          {QStringLiteral("CITS"),
           QStringLiteral("CASE WHEN COALESCE(AK.BANKAKASECITS, 0) NOT IN (0, 1) THEN %1 ELSE 0 END")
               .arg(apmaksa)}},
         QStringLiteral(" LEFT JOIN O_APMKONTI AK ON AK.ISN = D.ISAPMAKSVEIDS"),
         piegadatajs});
    x += Summas({QStringLiteral("AG"),
                 QStringLiteral("O_ATGPAV"),
                 QStringLiteral("DATUMS"),
                 {{QStringLiteral("KOPSUMMA"), CentosSql(QStringLiteral("COALESCE(D.KOPSUMMA, 0)"))},
                  {QStringLiteral("PVNSUMMA"), CentosSql(QStringLiteral("COALESCE(D.PVNSUMMA, 0)"))}},
                 {},
                 piegadatajs});
    x += QStringLiteral(" WHERE N_KLIENT.PIEGADAT = 'T'") + KlientaNosacijumi(QStringLiteral("N_KLIENT"));
    m_sql = QStringLiteral("SELECT Y.*, CASE WHEN Y.SAK_ATLIK >= 0 THEN Y.SAK_ATLIK END SAKATLPARADS, "
                           "CASE WHEN Y.SAK_ATLIK < 0 THEN Y.SAK_ATLIK END SAKATLPARMAKSA, "
                           "CASE WHEN Y.BEIGUATLIKUMS >= 0 THEN Y.BEIGUATLIKUMS END BEIGATLPARADS, "
                           "CASE WHEN Y.BEIGUATLIKUMS < 0 THEN Y.BEIGUATLIKUMS END BEIGATLPARMAKSA FROM "
                           "(SELECT X.*, X.SAK_ATLIK + X.SANEMTSARPVN - X.KOPAPMAKSA - X.ATGR BEIGUATLIKUMS "
                           "FROM (") +
            x + QStringLiteral(") X) Y");
    m_orderBy = QStringLiteral(" ORDER BY Y.KLIENTS, Y.ISN");
}
