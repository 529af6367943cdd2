/*
 * Produces a balance sheet per supplier: opening balance, receipts, payments, returns and closing
 * balance. The constructor reuses the settlement columns and adds the returned VAT to the totals
 * band. PirmsVaicajuma starts from the supplier cards, attaches the sums of waybills, payments and
 * returns one after another, and wraps the result to compute the closing balance. Whether a row is
 * printed is decided separately, just before the detail band prints.
 */
#include "reports/clients/PrZurnals6SummForm.h"

#include "common/aprekini/KlientaBilance.h"

#include "reports/clients/KlientuIzkartojums.h"
#include "reports/ramis/AtlasesJosla.h"

TPrZurnals6Summ::TPrZurnals6Summ(db::Connection& db)
    : TKlientuAtskaite(db, QStringLiteral("PrZurnals6Summ"),
                       QStringLiteral("NORĒĶINS AR PIEGĀDĀTĀJIEM (SUMMĀRĀ FORMA)")) {
    QuickRep1.page.landscape = true;
    LapasPlatums(QuickRep1, 277);
    AtlasesJosla(QuickRep1, QRBand1, KlientuAtlasesEtiketes(), nullptr);
    TuksasAtlases(QuickRep1);
    KlientuTabula t(QuickRep1, QRBand3, QRBand2, QRBand4);
    NorekinaKolonnas(t, QRBand2, "Klienta nosaukums", "KLIENTS", "Atlikums uz perioda sākumu", "SAK_ATLIK",
                     "Atlik. uz perioda beigām");
    t.etiketes(nullptr, "Kopā :");
    // the returned VAT under the returns on the second line
    rep::Sum* pvn = QuickRep1.addSum(QStringLiteral("KopATGRPVN"), QStringLiteral("ATGRPVN"));
    // The position is read from the ATGR element so that the VAT total stands right under the
    // returns. NorekinaKolonnas must have placed that column first. The label begins 24 to the
    // left and is 23 wide, which leaves a gap of 1.
    const double x = QRBand2->element(QStringLiteral("ATGR"))->left;
    QRBand4->addLabel(QStringLiteral("AtgrPvnTeksts"), x - 24, 6, 23, 4, QStringLiteral("Atgrieztais PVN"))
        ->font = rep::defaultFont(7, true);
    QRBand4->addSum(QStringLiteral("SumATGRPVN"), x, 6, 17, 4, pvn, QStringLiteral("#0.00"))->font =
        rep::defaultFont(8, true);
    // a supplier is listed whether or not it had documents
    QRBand2->beforePrint = [this] { return DrukatNorekinaRindu("SAK_ATLIK", false); };
}

void TPrZurnals6Summ::PirmsVaicajuma() {
    m_parametri = db::Params();
    RindasNr = 0;
    // the suppliers' card conditions: the client and the group; the agent is the documents'
    AgentiNoKartinas = false;
    // The same supplier conditions are written twice, here for the alias K used in the sums and
    // below for N_KLIENT in the outer query. Change both together, or the sums and the listed
    // suppliers will cover different clients.
    const QString piegadatajs =
        QStringLiteral(" AND K.PIEGADAT = 'T'") + KlientaNosacijumi(QStringLiteral("K"));
    QString x = QStringLiteral(
                    "SELECT N_KLIENT.ISN, N_KLIENT.GNOS KLIENTS, N_KLIENT.SAKATLSUM, N_KLIENT.SAKATLDAT, ") +
                NorekinaLauki() +
                QStringLiteral(", CAST(COALESCE(AG.PVNSUMMA, 0) AS DOUBLE PRECISION) ATGRPVN FROM N_KLIENT");
    // Each document is rounded before it is added: two waybills of 10.004 count as 20.00, where
    // rounding their sum would give 20.01.
    x += Summas({QStringLiteral("PZ"),
                 QStringLiteral("O_PAVADZ"),
                 QStringLiteral("DAT_SANEM"),
                 {{QStringLiteral("KOPSUMMA"), CentosSql(QStringLiteral("COALESCE(D.KOPSUMMA, 0)"))},
                  {QStringLiteral("PVNSUMMA"), CentosSql(QStringLiteral("COALESCE(D.PVNSUMMA, 0)"))},
                  {QStringLiteral("BEZPVNSUMMA"), CentosSql(QStringLiteral("COALESCE(D.BEZPVNSUMMA, 0)"))}},
                 {},
                 piegadatajs});
    x += Summas(ApmaksasPaVeidiem(piegadatajs));
    // The name AG is tied to AG.PVNSUMMA in the select list above, where COALESCE turns the VAT of
    // a supplier without returns into 0.
    x += Summas({QStringLiteral("AG"),
                 QStringLiteral("O_ATGPAV"),
                 QStringLiteral("DATUMS"),
                 {{QStringLiteral("KOPSUMMA"), CentosSql(QStringLiteral("COALESCE(D.KOPSUMMA, 0)"))},
                  {QStringLiteral("PVNSUMMA"), CentosSql(QStringLiteral("COALESCE(D.PVNSUMMA, 0)"))}},
                 {},
                 piegadatajs});
    x += QStringLiteral(" WHERE N_KLIENT.PIEGADAT = 'T'") + KlientaNosacijumi(QStringLiteral("N_KLIENT"));
    // An opening 100, received 50, paid 30 and returned 20 close at 100 + 50 - 30 - 20 = 100.
    m_sql = AtlikumiSadaliti(x, QStringLiteral("SAK_ATLIK"),
                             QStringLiteral("X.SAK_ATLIK + X.SANEMTSARPVN - X.KOPAPMAKSA - X.ATGR"));
    m_orderBy = QStringLiteral(" ORDER BY Y.KLIENTS, Y.ISN");
}
