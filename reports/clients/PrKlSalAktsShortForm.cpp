/*
 * Builds the short act from one union query over O_PAVADZ and O_PAVOUT, a row for each document
 * dated up to DatumsLidz that still has a remainder. PirmsVaicajuma writes the SQL; once the rows
 * are read, Sagatavot fills the calculated fields and works out the figure of each act. The print
 * handlers set in the constructor then read the current row and that figure. The figure comes from
 * KlientuBilances and not from adding up the lines, so the two can differ.
 */
#include "reports/clients/PrKlSalAktsShortForm.h"
#include "reports/clients/PavadzimesNumurs.h"

#include "common/aprekini/KlientaBilance.h"
#include "reports/ramis/AtlasesJosla.h"

TPrKlSalAktsShort::TPrKlSalAktsShort(db::Connection& db)
    : TSalAktaForma(db, QStringLiteral("PrKlSalAktsShort"),
                    QStringLiteral("SAVSTARPĒJO NORĒĶINU SALĪDZINĀŠANAS AKTS (SAĪSINĀTĀ FORMA)")) {
    // Until Sagatavot sets m_gatavs the handler leaves at once, so the calculated fields get their
    // values from the recalculation there and not while the rows are being read.
    ReportSQL.onCalcFields = [this](db::DataSet& ds) {
        if (!m_gatavs) return;
        const auto f = [&ds](const char* n) { return ds.field(QString::fromLatin1(n)); };
        const auto datums = [](const QDateTime& d) { return IrDatums(d) ? db::Value(d) : db::Value(); };
        f("PZdatums").setValue(datums(f("R_PZDAT").asDateTime()));
        f("PZNumurs").setValue(f("R_PZNR").asString().left(20));
        f("ApmLidz").setValue(datums(f("R_APMLIDZ").asDateTime()));
        f("ApmAtgrdat").setValue(datums(f("R_AADAT").asDateTime()));
        f("PZSumma").setValue(f("R_PZSUMMA").asDouble());
        // The sum for the period is the full document sum again, since this act has an end date
        // but no start.
        f("PZSummaPerioda").setValue(f("R_PZSUMMA").asDouble());
        f("ApmSumma").setValue(f("R_APMSUMMA").asDouble());
        f("PZAtlikums").setValue(f("R_ATLIKUMS").asDouble());
    };
    // Reformats the total and, as a side effect, sets the caption of shDebetsKredits for the act
    // of the current row, so that element depends on QRExpr8 printing first. 12.5 becomes 12.50
    // padded to ten characters; text that is not a number prints as 0.00.
    QuickRep1.element(QStringLiteral("QRExpr8"))->onPrint = [this](QString& t) {
        bool ok = false;
        const double s = QString(t).trimmed().toDouble(&ok);
        t = QString::asprintf("%10.2f", ok ? s : 0.0);
        const QString k = grupasAtslega();
        QuickRep1.element(QStringLiteral("shDebetsKredits"))->caption =
            DebetsKredits(GrupasAtlikums(k), m_pircejs.value(k), false, false);
    };
    QuickRep1.element(QStringLiteral("Rinda_1"))->onPrint = [this](QString& t) {
        const auto f = [this](const char* n) {
            return ReportSQL.field(QString::fromLatin1(n)).asString().trimmed();
        };
        // The VAT code goes before the registration number, which is used when PVNKODS is blank.
        const QString nr = f("PVNKODS").isEmpty() ? f("REGNR") : f("PVNKODS");
        t = QStringLiteral("Salīdzinot ") + m_firma + QStringLiteral(" reģ.nr. ") + m_firmasNr +
            QStringLiteral(" un ") + f("KLIENTS") + QStringLiteral(" reģ.nr. ") + nr;
        if (!f("ADRESE").isEmpty()) t += QStringLiteral(" adrese ") + f("ADRESE");
        if (!f("ADRESE2").isEmpty()) t += QStringLiteral(" Tirdzn.v.adrese ") + f("ADRESE2");
        t += QStringLiteral(", savstarpējos norēķinus līdz ") +
             DatumsLidz.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(", tika konstatēts, ka");
    };
}

void TPrKlSalAktsShort::PirmsVaicajuma() {
    m_parametri = db::Params();
    m_gatavs = false;
    Teksti(false, false, false);
    // The limit is the day after the end date and is compared with <, so with DATLIDZ at midnight
    // on 31.03 a document stamped 31.03 14:30 is still in.
    const QString lidz = QStringLiteral("CAST(:DATLIDZ AS TIMESTAMP) + 1");
    const std::pair<const char*, const char*> tabulas[] = {{"O_PAVADZ", "DAT_PAVADZ"},
                                                           {"O_PAVOUT", "DATUMS"}};
    QStringList sql;
    for (const auto& [tabula, datums] : tabulas) {
        const QString x = QString::fromLatin1(tabula), d = x + QLatin1Char('.') + QString::fromLatin1(datums);
        // What is open on the document as it stands now: 100 less 20 returned less 30 paid leaves
        // 50. A NULL amount counts as 0.
        const QString atlikums =
            QStringLiteral(
                "COALESCE(%1.KOPSUMMA, 0) - COALESCE(%1.ATGPRECSUM, 0) - COALESCE(%1.APMAKS_SUM, 0)")
                .arg(x);
        // The 18 columns are matched by position with the names listed after U, so a change here
        // needs the same change there. ABS keeps overpaid documents, such as -5.00, while 0.005
        // drops rounding remnants such as 0.004. A document without a department stays, through
        // the LEFT JOIN.
        sql << QStringLiteral(
                   "SELECT N_KLIENT.GNOS, N_KLIENT.REGNR, %1.ISKLIENT, N_KLIENT.PIRCEJS, %1.ISNODALA, "
                   "N_KLIENT.PVNKODS, N_KLIENT.PIEGADAT, N_KLIENT.ADRESE, N_KLIENT.ADRESE2, "
                   "N_KLIENT.SUBSCRIBE_MAIL, N_DEPART.TIRDZNADR, %2, %5, "
                   "%1.APM_LIDZ, CAST(COALESCE(%1.KOPSUMMA, 0) AS DOUBLE PRECISION), %1.APMAKS_DAT, "
                   "CAST(COALESCE(%1.APMAKS_SUM, 0) + COALESCE(%1.ATGPRECSUM, 0) AS DOUBLE PRECISION), "
                   "CAST(%3 AS DOUBLE PRECISION) FROM %1 JOIN N_KLIENT ON N_KLIENT.ISN = %1.ISKLIENT "
                   "LEFT JOIN N_DEPART ON N_DEPART.ISN = %1.ISNODALA WHERE %2 < %4 AND ABS(%3) > 0.005")
                       .arg(x, d, atlikums, lidz, PavadzimesSerijaNumurs(x, 20)) +
                   ApstiprinasanasWhere(Apstiprinasana, x) +
                   DokumentuAtlase(x, x + QStringLiteral(".ISKLIENT")) + VeidaDala();
    }
    // UNION ALL matters because the rows carry no document key: plain UNION would merge two
    // documents with equal values into one line.
    m_sql = QStringLiteral("SELECT * FROM (") + sql.join(QStringLiteral(" UNION ALL ")) +
            QStringLiteral(
                ") U (KLIENTS, REGNR, ISKLIENT, PIRCEJS, ISNODALA, PVNKODS, PIEGADAT, ADRESE, ADRESE2, "
                "SUBSCRIBE_MAIL, TIRDZNADR, R_PZDAT, R_PZNR, R_APMLIDZ, R_PZSUMMA, R_AADAT, R_APMSUMMA, "
                "R_ATLIKUMS)");
    // each act's rows together, by the department's trade address, then by date and number
    m_orderBy = SummetPec == 1 ? QStringLiteral(" ORDER BY 2, 1, 3, 11, 12, 13")
                               : QStringLiteral(" ORDER BY 1, 2, 3, 11, 12, 13");
}

void TPrKlSalAktsShort::Sagatavot() {
    m_gatavs = true;
    if (!ReportSQL.active()) return;
    ReportSQL.recalculate();
    // each act's figure: its clients' balances at the end date, on the same documents as its lines
    std::vector<qint64> visi;
    // Each client goes into visi once, however many documents it has, so its balance is asked for
    // once.
    QSet<qint64> redzeti;
    for (int r = 0; r < ReportSQL.fetchedCount(); ++r) {
        // Index 2 is ISKLIENT, the third column of the query, counted from zero.
        const qint64 k = ReportSQL.value(r, 2).toInt64();
        if (!redzeti.contains(k)) visi.push_back(k);
        redzeti.insert(k);
    }
    const QHash<qint64, double> b =
        KlientuBilances(Savienojums(), visi, BilanceiApstiprinatas(), BilancesNosacijums(),
                        QDateTime(DatumsLidz, QTime(0, 0)), &Lasisana());
    // An act grouped by registration number can cover several clients, whose balances are added:
    // 120 and -20 give 100. A client missing from b adds 0.
    Grupas([&](const QSet<qint64>& k) {
        double s = 0;
        for (qint64 i : k)
            s += b.value(i);
        return s;
    });
    ReportSQL.first();
}
