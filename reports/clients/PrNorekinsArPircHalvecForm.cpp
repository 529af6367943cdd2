/*
 * Reports buyers by client group and bonus percentage, with balances, bonus and margin figures
 * reckoned without VAT. PirmsVaicajuma brings payments and card balances, which are multiplied by
 * a factor, onto the same basis as the waybill and return sums, which are read without VAT
 * already. The group band breaks on group and percentage together, and the ORDER BY starts with
 * the same pair. Printing and export both go through IepirkumaLauki and IepirkumaCenaSlepta to
 * decide which figures to withhold, so a new figure made from purchase prices belongs in that
 * list.
 */
#include "reports/clients/PrNorekinsArPircHalvecForm.h"

#include "common/output/DrukasSesija.h"
#include "common/output/Excelexport.h"
#include "reports/clients/KlientuIzkartojums.h"
#include "reports/ramis/AtlasesJosla.h"

namespace {
// The figures made from purchase prices, hidden from a user who may see none.
const char* const IepirkumaLauki[] = {"IEPC_SUMMA", "ATGRIEPC_SUMMA", "BRUTTO"};
} // namespace

TPrNorekinsArPircHalvec::TPrNorekinsArPircHalvec(db::Connection& db)
    : TKlientuAtskaite(db, QStringLiteral("PrNorekinsArPircHalvec"),
                       QStringLiteral("NORĒĶINS AR PIRCĒJIEM PA GRUPĀM UN BONUSIEM")) {
    QuickRep1.page.landscape = true;
    QuickRep1.printIfEmpty = true;
    LapasPlatums(QuickRep1, 277);
    AtlasesJosla(QuickRep1, QRBand1, KlientuAtlasesEtiketes(), nullptr);
    TuksasAtlases(QuickRep1);
    KlientuGrupasSakums = QuickRep1.addGroup(
        QStringLiteral("KlientuGrupasSakums"),
        [this] {
            // The separator keeps the two parts of the key apart. Without it group A1 at 0.5 and
            // group A at 10.5 would both give A10.500000 and merge. The key holds six decimals but
            // the header shows two, so 5.001 and 5.004 form two groups that both read 5.00.
            return QVariant(ReportSQL.field(u"KL_GRUPA").asString() + QLatin1Char('\x1f') +
                            QString::number(ReportSQL.field(u"BONUS_PROC").asDouble(), 'f', 6));
        },
        5, 11);
    KlientuGrupasSakums->footer()->name = QStringLiteral("GrupasBeigas");
    KlientuTabula t(QuickRep1, QRBand3, QRBand2, QRBand4, KlientuGrupasSakums);
    t.numurs([this] { return RindasNr; });
    t.kolonna("Klienta nosaukums", "KLIENTS", 38, false, true);
    // The number matches the kolonna calls under the heading, two here and three under APMAKSĀTS.
    // Adding or removing a column there means changing it too.
    t.virs("Atl. uz perioda sākumu bez PVN", 2);
    t.kolonna("Parāds", "SAKATLPARADS", 15);
    t.kolonna("Pārmaksa", "SAKATLPARMAKSA", 15);
    t.kolonna("Pārdotā prece ar PVN", "SANEMTSARPVN", 15);
    t.kolonna("Bunusa summa bez PVN", "BONUSASUMMA", 14);
    t.kolonna("Zovade summa bez PVN", "SUMMABEZPVN", 15);
    t.kolonna("Iepirk. summa bez PVN", "IEPC_SUMMA", 15);
    t.virs("APMAKSĀTS", 3);
    t.kolonna("Banka", "BANKA", 14);
    t.kolonna("Cits veids", "CITS", 14);
    t.kolonna("Kopā", "KOPAPMAKSA", 14);
    t.kolonna("Atgrieztā prece bez PVN", "ATGR", 14);
    t.kolonna("Atgr.iepirk. cenās bez PVN", "ATGRIEPC_SUMMA", 14);
    t.virs("Atlikums uz perioda beigām bez PVN", 2);
    t.kolonna("Parāds", "BEIGATLPARADS", 15);
    t.kolonna("Pārmaksa", "BEIGATLPARMAKSA", 15);
    t.kolonna("Apmaksa-Atgriezts-Bonuss", "BRUTTO", 16);
    t.kopsumma("Kopējā summa", "SAKATLIK", "SAKATLPARADS", "BEIGUATLIKUMS", "BEIGATLPARADS");
    t.etiketes("Kopā klientu grupa:", "Kopā :");
    // A hidden figure has to disappear from the line, the report total and the group total alike,
    // since a total over one buyer equals its line. BRUTTO is in the list because the purchase
    // value of returns could be worked out from it and the other printed columns. The question is
    // asked as each element prints, and the elements must already exist, so the loop follows the
    // kolonna calls.
    for (const char* l : IepirkumaLauki)
        for (const QString& e : {QString::fromLatin1(l), QStringLiteral("Sum") + QLatin1String(l),
                                 QStringLiteral("GrSum") + QLatin1String(l)})
            QuickRep1.element(e)->onPrint = [this](QString& teksts) {
                if (IepirkumaCenaSlepta(false)) teksts = Slepts;
            };
    rep::Band* galva = KlientuGrupasSakums->header();
    galva->addLabel(QStringLiteral("GrupaTeksts"), 0, 0.5, 25, 4, QStringLiteral("Klientu grupa :"))->font =
        rep::defaultFont(8, true);
    galva
        ->addExpression(QStringLiteral("QRDBText14"), 26, 0.5, 200, 4,
                        [this] {
                            return QVariant(
                                ReportSQL.field(u"KL_GRUPA").asString() + QStringLiteral(" - Bonusa %=") +
                                QString::number(ReportSQL.field(u"BONUS_PROC").asDouble(), 'f', 2));
                        })
        ->font = rep::defaultFont(8, true);
    QRBand2->beforePrint = [this] { return DrukatNorekinaRindu("SAKATLIK", TikaiBezOperacijam); };
}

void TPrNorekinsArPircHalvec::PirmsVaicajuma() {
    m_parametri = db::Params();
    RindasNr = 0;
    // an amount without VAT at the default rate
    const double pvn = FormasFirma(*this).DEF_PVN;
    // Set after the parameters are emptied above, or it would be lost. A rate of 25 gives 100 /
    // 125 = 0.8, which turns 125.00 into 100.00; a rate of 0 gives 1 and leaves amounts as they
    // are.
    m_parametri.set(QStringLiteral("BEZPVN"), 100.0 / (100.0 + pvn));
    // The factor appears at several places in the SQL, and the cast gives the parameter a definite
    // type in each of them.
    const QString r = QStringLiteral("CAST(:BEZPVN AS DOUBLE PRECISION)");
    const QString pircejs = QStringLiteral(" AND K.PIRCEJS = 'T'") + KlientaNosacijumi(QStringLiteral("K"));
    const QString apmaksa = QStringLiteral("COALESCE(D.APMAKS_SUM, 0) + COALESCE(D.PARPALIKUM, 0)");
    // SAKATLIK is built from the card's balance, if dated before DATNO, and the _P sums, which
    // stand for what came before the period. Only the card's balance and the payments take the
    // factor. At 0.8, a card balance of 125, earlier sales of 200, earlier payments of 250 and
    // returns of 10 give 100 + 200 - 200 - 10 = 90. A missing bonus percentage becomes 0, so such
    // buyers share the group's zero percentage block.
    QString x =
        QStringLiteral(
            "SELECT N_KLIENT.ISN, N_KLIENT.GNOS KLIENTS, N_KLIENT.SAKATLSUM, N_KLIENT.SAKATLDAT, "
            "N_KLGRUP.GNOS "
            "KL_GRUPA, COALESCE(N_KLIENT.BONUS_PROC, 0) BONUS_PROC, "
            "CAST(CASE WHEN COALESCE(N_KLIENT.SAKATLDAT, %1) < :DATNO THEN COALESCE(N_KLIENT.SAKATLSUM, 0) "
            "ELSE 0 END * %2 + COALESCE(PZ.BEZPVNSUMMA_P, 0) - (COALESCE(AP.BANKA_P, 0) + "
            "COALESCE(AP.CITS_P, 0)) "
            "* %2 - COALESCE(AG.BEZPVNSUMMA_P, 0) AS DOUBLE PRECISION) SAKATLIK, "
            "CAST(COALESCE(PZ.KOPSUMMA, 0) AS DOUBLE PRECISION) SANEMTSARPVN, "
            "CAST(COALESCE(PZ.BEZPVNSUMMA, 0) AS DOUBLE PRECISION) SUMMABEZPVN, "
            "CAST(COALESCE(PZ.IEPBEZPVNSUMMA, 0) AS DOUBLE PRECISION) IEPC_SUMMA, "
            "CAST(COALESCE(AP.BANKA, 0) AS DOUBLE PRECISION) BANKA, "
            "CAST(COALESCE(AP.CITS, 0) AS DOUBLE PRECISION) CITS, "
            "CAST(COALESCE(AP.BANKA, 0) + COALESCE(AP.CITS, 0) AS DOUBLE PRECISION) KOPAPMAKSA, "
            "CAST(COALESCE(AG.BEZPVNSUMMA, 0) AS DOUBLE PRECISION) ATGR, "
            "CAST(COALESCE(AG.IEPBEZPVNSUMMA, 0) AS DOUBLE PRECISION) ATGRIEPC_SUMMA "
            // a client without a group is listed too, under an empty group
            "FROM N_KLIENT LEFT JOIN N_KLGRUP ON N_KLGRUP.ISN = N_KLIENT.ISKLGRUPA")
            .arg(NullesDatums, r);
    x += Summas({QStringLiteral("PZ"),
                 QStringLiteral("O_PAVOUT"),
                 QStringLiteral("DATUMS"),
                 {{QStringLiteral("KOPSUMMA"), QStringLiteral("COALESCE(D.KOPSUMMA, 0)")},
                  {QStringLiteral("BEZPVNSUMMA"), QStringLiteral("COALESCE(D.BEZPVNSUMMA, 0)")},
                  {QStringLiteral("IEPBEZPVNSUMMA"), QStringLiteral("COALESCE(D.IEPBEZPVNSUMMA, 0)")}},
                 {},
                 pircejs});
    // The two conditions complement each other, so a payment falls into exactly one column and
    // BANKA + CITS is the full amount. A payment whose kind is missing or not found reads as 0 and
    // counts under BANKA; an inner join to O_APMKONTI would drop it.
    x += Summas(
        {QStringLiteral("AP"),
         QStringLiteral("O_APMAKS"),
         QStringLiteral("APMAKS_DAT"),
         {{QStringLiteral("BANKA"),
           QStringLiteral("CASE WHEN COALESCE(AK.BANKAKASECITS, 0) = 0 THEN %1 ELSE 0 END").arg(apmaksa)},
          {QStringLiteral("CITS"),
           QStringLiteral("CASE WHEN COALESCE(AK.BANKAKASECITS, 0) <> 0 THEN %1 ELSE 0 END").arg(apmaksa)}},
         QStringLiteral(" LEFT JOIN O_APMKONTI AK ON AK.ISN = D.ISAPMAKSVEIDS"),
         pircejs});
    // Returns are summed twice, at the sale value for the balance and at the purchase value for
    // BRUTTO.
    x += Summas({QStringLiteral("AG"),
                 QStringLiteral("O_ATGPAV"),
                 QStringLiteral("DATUMS"),
                 {{QStringLiteral("BEZPVNSUMMA"), QStringLiteral("COALESCE(D.BEZPVNSUMMA, 0)")},
                  {QStringLiteral("IEPBEZPVNSUMMA"), QStringLiteral("COALESCE(D.IEPBEZPVNSUMMA, 0)")}},
                 {},
                 pircejs});
    x += QStringLiteral(" WHERE N_KLIENT.PIRCEJS = 'T'") + KlientaNosacijumi(QStringLiteral("N_KLIENT"));
    // At a factor of 0.8, net sales of 1000, an opening balance of 90, payments of 500 and returns
    // of 40 close at 1000 + 90 - 400 - 40 = 650. A bonus of 5 percent on those sales is 50. BRUTTO
    // takes the returns at purchase value: with 30 it is 400 - 30 - 50 = 320. It reads from Y, one
    // level above X, because BONUSASUMMA is itself computed from X and cannot be used beside its
    // own definition.
    m_sql = AtlikumiSadaliti(
        x, QStringLiteral("SAKATLIK"),
        QStringLiteral("X.SUMMABEZPVN + X.SAKATLIK - X.KOPAPMAKSA * %1 - X.ATGR").arg(r),
        QStringLiteral("X.SUMMABEZPVN / 100 * X.BONUS_PROC BONUSASUMMA"),
        QStringLiteral("Y.KOPAPMAKSA * %1 - Y.ATGRIEPC_SUMMA - Y.BONUSASUMMA BRUTTO").arg(r));
    // Group and percentage come first, as in the group key; sorted otherwise, the same block would
    // open more than once.
    m_orderBy = QStringLiteral(" ORDER BY Y.KL_GRUPA, Y.BONUS_PROC, Y.KLIENTS, Y.ISN");
}

// These names differ from the query's fields, so EksportaRinda maps them pair by pair. A name
// changed here has to change there too.
void TPrNorekinsArPircHalvec::EksportaKolonnas(TExcelExport& e) {
    e.AddColumn(QStringLiteral("Nr"), 6);
    e.AddColumn(QStringLiteral("Klienta_nosaukums"), 1);
    for (const char* k : {"AtlikSakums_Parads", "AtlikSakums_Parmaksa", "PardotsArPVN", "BonusaProcents",
                          "BonusaSumma", "PreceBezPVN", "IepSummaBezPVN", "Banka", "Cits", "KopaApmaksa",
                          "AtgrieztsBezPVN", "AtgrieztsIepCenasBezPVN", "BeiguAtlik_Minus_Parads",
                          "BeiguAtlik_Minus_Parmaksa", "Apmaksa_Atgr_Bonuss"})
        e.AddColumn(QString::fromLatin1(k), 6);
}

void TPrNorekinsArPircHalvec::EksportaRinda(TExcelExport& e) {
    // Takes the running number as it stands, so the row must be exported while the counter still
    // belongs to it.
    e.SetSkaitlis(QStringLiteral("Nr"), RindasNr);
    e.SetValue(QStringLiteral("Klienta_nosaukums"), ReportSQL.field(u"KLIENTS").asString());
    const std::pair<const char*, const char*> vertibas[] = {{"AtlikSakums_Parads", "SAKATLPARADS"},
                                                            {"AtlikSakums_Parmaksa", "SAKATLPARMAKSA"},
                                                            {"PardotsArPVN", "SANEMTSARPVN"},
                                                            {"BonusaProcents", "BONUS_PROC"},
                                                            {"BonusaSumma", "BONUSASUMMA"},
                                                            {"PreceBezPVN", "SUMMABEZPVN"},
                                                            {"IepSummaBezPVN", "IEPC_SUMMA"},
                                                            {"Banka", "BANKA"},
                                                            {"Cits", "CITS"},
                                                            {"KopaApmaksa", "KOPAPMAKSA"},
                                                            {"AtgrieztsBezPVN", "ATGR"},
                                                            {"AtgrieztsIepCenasBezPVN", "ATGRIEPC_SUMMA"},
                                                            {"BeiguAtlik_Minus_Parads", "BEIGATLPARADS"},
                                                            {"BeiguAtlik_Minus_Parmaksa", "BEIGATLPARMAKSA"},
                                                            {"Apmaksa_Atgr_Bonuss", "BRUTTO"}};
    const bool slept = IepirkumaCenaSlepta(false);
    for (const auto& [kolonna, lauks] : vertibas) {
        bool iepirkuma = false;
        // Compares the characters, since equal literals in the two arrays need not share an
        // address.
        for (const char* l : IepirkumaLauki)
            iepirkuma = iepirkuma || qstrcmp(l, lauks) == 0;
        // A withheld amount goes through SetTukss and not as 0, which would read as a real figure.
        if (iepirkuma && slept)
            e.SetTukss(QString::fromLatin1(kolonna));
        else
            e.SetSkaitlis(QString::fromLatin1(kolonna),
                          ReportSQL.field(QString::fromLatin1(lauks)).asDouble());
    }
}
