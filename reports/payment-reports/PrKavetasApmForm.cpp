/*
 * Lists late payment allocations by client, with the days of delay and the charge computed in the
 * SQL. Before printing, Sagatavot walks all rows once and fills three lookups: the hidden
 * allocations, the clients that keep a row, and the goods text of each waybill. The band handlers
 * and the goods column only consult these lookups, so they must belong to the rows being printed.
 * NavKavetaRekina decides whether a row is shown and, when an article is set, runs up to two
 * queries for each row.
 */
#include "reports/payment-reports/PrKavetasApmForm.h"

#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"

TPrKavetasApm::TPrKavetasApm(db::Connection& db)
    : TPrApmaksuAtskaite(db, QStringLiteral("PrKavetasApm"), QStringLiteral("KAVĒTĀS APMAKSAS")) {
    AtlasesJosla(QuickRep1, QRBand1,
                 {{"NodaluAtlase", "Nodaļa/Noliktava (-s):"},
                  {"KlientuGrupuAtlase", "Klientu grupa(-s) :"},
                  {"KlientuAtlase", "Klients(-i) :"},
                  {"AgentuAtlase", "Aģents(-i):"}},
                 nullptr);
    const QFont virsraksti = rep::defaultFont(8, true), teksts = rep::defaultFont(8);
    QRBand3->height = 10;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    // One table drives both the heading and the value of a column, so the two share x and width.
    // Each column starts 1 after the previous one ends: 0 + 20 gives 21, 21 + 28 gives 50, and the
    // last ends at 134 + 56 = 190.
    const struct {
        const char *v, *t, *lauks, *maska;
        double x, w;
        bool labi;
    } kolonnas[] = {{"APMAKS_DAT", "Apmaksas datums", "APMAKS_DAT", "dd.mm.yyyy", 0, 20, false},
                    {"APMAKS_DOK", "Apmaksas dokumenta Nr.", "APMAKS_DOK", "", 21, 28, false},
                    {"NR_PAVADZ", "P/Z Nr", "NR_PAVADZ", "", 50, 22, false},
                    {"APMAKS_SUM", "Apmaksātā summa", "APMAKS_SUM", "#0.00", 73, 22, true},
                    {"KAV_DIENAS", "Kavētās dienas", "KAV_DIENAS", "", 96, 16, true},
                    {"KAV_SUMMA", "Kavējuma nauda", "KAV_SUMMA", "#0.00", 113, 20, true},
                    {"PrecePavadzime", "Prece pavadzīmē", "", "", 134, 56, false}};
    for (const auto& k : kolonnas) {
        rep::Element* h = QRBand3->addLabel(QString::fromLatin1(k.v) + QStringLiteral("Title"), k.x, 1, k.w,
                                            8, QString::fromUtf8(k.t));
        h->font = virsraksti;
        h->stretch = true;
        // An empty lauks marks a computed column: the test looks at the first character, which is
        // the terminator for "". The lambda captures only this, because the table is gone by the
        // time the report prints.
        rep::Element* v = *k.lauks
                              ? QRBand2->addField(QString::fromLatin1(k.v), k.x, 0.5, k.w, 4,
                                                  QString::fromLatin1(k.lauks), QString::fromLatin1(k.maska))
                              : QRBand2->addExpression(QString::fromLatin1(k.v), k.x, 0.5, k.w, 4,
                                                       [this] { return QVariant(precesPavadzime()); });
        v->font = teksts;
        if (k.labi) h->align = v->align = Qt::AlignRight | Qt::AlignTop;
    }
    // The goods text can run to 200 characters, more than one line of this column holds.
    QuickRep1.element(QStringLiteral("PrecePavadzime"))->stretch = true;

    // Grouped by key and not by name, so two clients with the same name get separate headers and
    // totals. This relies on OrderBy keeping each client's rows together.
    rep::Group* g =
        QuickRep1.addGroup(QStringLiteral("QRGroup1"), QStringList{QStringLiteral("ISKLIENT")}, 6, 6);
    // Header and footer share this test, so a client prints either both or neither.
    const auto klientamIrRindas = [this] {
        return m_klientiArRindam.count(ReportSQL.field(QStringLiteral("ISKLIENT")).asInt64()) > 0;
    };
    g->header()->beforePrint = klientamIrRindas;
    g->header()->addLabel(QStringLiteral("KlientsTeksts"), 0, 1, 16, 4, QStringLiteral("Klients "))->font =
        virsraksti;
    g->header()
        ->addExpression(QStringLiteral("ShKlientGNOS"), 17, 1, 173, 4,
                        [this] {
                            // Name, penalty percent with two decimals and, if there is one, the
                            // client's comment after eight spaces, all cut to 200 characters.
                            QString t =
                                ReportSQL.field(QStringLiteral("GNOS")).asString() +
                                QStringLiteral(" Soda %=") +
                                core::formatFloat(QStringLiteral("0.00"),
                                                  ReportSQL.field(QStringLiteral("SODPROC")).asDouble());
                            const QString k = ReportSQL.field(QStringLiteral("KLKOMENT")).asString();
                            if (!k.isEmpty()) t += QString(8, QLatin1Char(' ')) + k;
                            return QVariant(t.left(200));
                        })
        ->font = virsraksti;
    rep::Band* beigas = g->footer();
    beigas->beforePrint = klientamIrRindas;
    beigas->frame.top = true;
    beigas->addLabel(QStringLiteral("GrupasBeigas"), 0, 1, 50, 4, QStringLiteral("Kopā klientam"))->font =
        virsraksti;
    // Keyed by allocation and not by payment: one payment may cover several waybills, and only
    // some of those rows may be hidden.
    QRBand2->beforePrint = [this] {
        return m_slepti.count(ReportSQL.field(QStringLiteral("APMPAV")).asInt64()) == 0;
    };
    QRBand4->height = 6;
    QRBand4->frame.top = true;
    QRBand4->addLabel(QStringLiteral("KopaTeksts"), 0, 1, 50, 4, QStringLiteral("Kopā :"))->font = virsraksti;
    // Builds two sums for each money column: one tied to the client group for its footer, and one
    // without a group for the whole report.
    for (auto [lauks, x] : {std::pair{"APMAKS_SUM", 73.0}, std::pair{"KAV_SUMMA", 113.0}}) {
        const QString l = QString::fromLatin1(lauks);
        rep::Element* k = beigas->addSum(QStringLiteral("Klientam") + l, x, 1, 22, 4,
                                         QuickRep1.addSum(QStringLiteral("SumKlientam") + l, l, g),
                                         QStringLiteral("#0.00"));
        rep::Element* v =
            QRBand4->addSum(QStringLiteral("Kopa") + l, x, 1, 22, 4,
                            QuickRep1.addSum(QStringLiteral("SumKopa") + l, l), QStringLiteral("#0.00"));
        for (rep::Element* e : {k, v}) {
            e->font = virsraksti;
            e->align = Qt::AlignRight | Qt::AlignTop;
            e->left = x - 2;
        }
    }
}

// Handles the two options of this report itself and passes any other name on, returning the base
// class's answer.
bool TPrKavetasApm::Opcija(const QString& n, const QVariant& v) {
    if (n == QLatin1String("KavejumaDienas"))
        KavejumaDienas = v.toInt();
    else if (n == QLatin1String("Artikuls"))
        Artikuls = v.toString();
    else
        return TPrApmaksuAtskaite::Opcija(n, v);
    return true;
}

// Payments without an agent stay: the agent's condition reads the payment's own key. The delay counts
// whole days, so a payment on its due day with a time of day is not late. The payment's key is not
// offered as an index (+ 0), so the read starts from the period's payments and never walks every
// allocation.
QString TPrKavetasApm::BazesSql() const {
    // The day expression stands in for %1 in three places, so the printed days, the charge and the
    // filter cannot differ. Paid 3 days and 15 hours after APM_LIDZ counts as 3 days; 200.00
    // allocated at 0.5 percent then gives 200 / 100 * 0.5 * 3 = 3.00. The comparison is strict:
    // with KAVDIENAS 5 the first row listed is 6 days late. A waybill without a due date yields
    // NULL and drops out.
    return QStringLiteral(
               "SELECT O_APMAKS.APMAKS_DAT, O_APMAKS.APMAKS_DOK, O_APMPAV.SUMMA APMAKS_SUM, N_KLIENT.GNOS, "
               "O_APMPAV.NR_PAVADZ, O_PAVOUT.APM_LIDZ, %1 KAV_DIENAS, "
               "O_APMPAV.SUMMA / 100.00 * N_KLIENT.SODPROC * %1 "
               "KAV_SUMMA, O_APMPAV.ISPAVADZ, O_APMAKS.ISKLIENT, N_KLIENT.KLKOMENT, N_KLIENT.SODPROC, "
               "O_APMPAV.ISN APMPAV FROM O_APMAKS JOIN O_APMPAV ON O_APMAKS.ISN + 0 = O_APMPAV.ISAPMAKS "
               "JOIN O_PAVOUT ON O_APMPAV.ISPAVADZ = O_PAVOUT.ISN "
               "JOIN N_KLIENT ON O_APMAKS.ISKLIENT = N_KLIENT.ISN "
               "WHERE O_APMAKS.SANEM_IZR = 2 AND %1 > :KAVDIENAS AND ")
               .arg(QStringLiteral("FLOOR(O_APMAKS.APMAKS_DAT - O_PAVOUT.APM_LIDZ)")) +
           Periods() + Apstiprinata() + Veids();
}

QString TPrKavetasApm::OrderBy(int) const {
    // ISKLIENT after the name keeps the rows of clients with equal names from mixing, which would
    // split their groups. The allocation key makes the order complete.
    return QStringLiteral(" ORDER BY N_KLIENT.GNOS, O_APMAKS.ISKLIENT, O_APMAKS.APMAKS_DAT, O_APMPAV.ISN");
}

void TPrKavetasApm::Parametri() {
    // The base class sets the shared parameters; KAVDIENAS occurs only in this report's SQL and is
    // added here.
    TPrApmaksuAtskaite::Parametri();
    ReportSQL.setParam(QStringLiteral("KAVDIENAS"), KavejumaDienas);
}

// Which rows print (a late-payment invoice hides its row), the clients that keep a row, and the first
// goods of each waybill read at once.
void TPrKavetasApm::Sagatavot() {
    // Emptied before the test for an open dataset, so nothing from an earlier run can hide or show
    // rows.
    m_slepti.clear();
    m_klientiArRindam.clear();
    m_preces.clear();
    if (!ReportSQL.active()) return;
    // A set, because one waybill can be paid in several parts and its goods need reading only
    // once.
    std::set<qint64> pavadzimes;
    for (ReportSQL.first(); !ReportSQL.eof(); ReportSQL.next()) {
        const qint64 klients = ReportSQL.field(QStringLiteral("ISKLIENT")).asInt64();
        pavadzimes.insert(ReportSQL.field(QStringLiteral("ISPAVADZ")).asInt64());
        // A client is entered as soon as one row is shown. With one row hidden and one shown, the
        // client keeps its header and footer and only the hidden allocation goes into m_slepti.
        if (NavKavetaRekina(klients, ReportSQL.field(QStringLiteral("NR_PAVADZ")).asString(),
                            ReportSQL.field(QStringLiteral("APMAKS_DAT")).asDateTime()))
            m_klientiArRindam.insert(klients);
        else
            m_slepti.insert(ReportSQL.field(QStringLiteral("APMPAV")).asInt64());
    }
    // The walk leaves the dataset at its end; printing starts from the first row.
    ReportSQL.first();
    std::vector<qint64> visas(pavadzimes.begin(), pavadzimes.end());
    // At most 500 keys go into one IN list: 1200 waybills make queries of 500, 500 and 200. With
    // no waybills the loop does not run, so an empty IN () is never sent.
    for (size_t i = 0; i < visas.size(); i += 500) {
        QStringList atslegas;
        for (size_t j = i; j < std::min(visas.size(), i + 500); ++j)
            atslegas << QString::number(visas[j]);
        db::Query q(Savienojums(),
                    Papildus(QStringLiteral(
                                 "SELECT O_PRCOUT.ISPAVOUT, N_KLPREC.GNOS FROM O_PRCOUT "
                                 "JOIN N_KLPREC ON O_PRCOUT.ISPRECE = N_KLPREC.ISN "
                                 "WHERE O_PRCOUT.ISPAVOUT IN (%1) ORDER BY O_PRCOUT.ISPAVOUT, O_PRCOUT.ISN")
                                 .arg(atslegas.join(QLatin1Char(',')))),
                    &Lasisana());
        // Can start afresh for each batch, because the keys are unique and a waybill falls into
        // one batch only.
        std::map<qint64, int> skaits;
        for (q.open(); !q.eof(); q.next()) {
            const qint64 pz = q.field(0).asInt64();
            // The first four goods are kept and later ones skipped, without leaving the loop,
            // since rows of other waybills may follow. The ORDER BY on ISN decides which four come
            // first.
            if (++skaits[pz] > 4) continue;
            m_preces[pz] += q.field(1).asString() + QLatin1Char(';');
        }
    }
}

QString TPrKavetasApm::precesPavadzime() {
    // Uses find and not [], so a waybill without goods gives an empty text and adds no entry to
    // the map.
    const auto i = m_preces.find(ReportSQL.field(QStringLiteral("ISPAVADZ")).asInt64());
    return i == m_preces.end() ? QString() : i->second.left(200);
}

// False when a sales waybill or order of the client from the payment date on holds the article and says
// in its comment that it is for the late payment of that waybill.
bool TPrKavetasApm::NavKavetaRekina(qint64 klients, const QString& pavadzime, const QDateTime& datums) {
    // Without an article nothing is looked up and every row is shown.
    if (Artikuls.isEmpty()) return true;
    // Waybills first, then orders. Both queries use the same parameter names and return the
    // comment as their only column, so one loop serves both.
    const QString vaicajumi[2] = {
        QStringLiteral(
            "SELECT O_PAVOUT.KOMENTARS FROM O_PAVOUT JOIN O_PRCOUT ON O_PAVOUT.ISN = O_PRCOUT.ISPAVOUT "
            "JOIN N_KLPREC ON O_PRCOUT.ISPRECE = N_KLPREC.ISN WHERE N_KLPREC.ARTIKULS = :ARTIKULS "
            "AND O_PAVOUT.DATUMS >= :DATUMS AND O_PAVOUT.ISKLIENT = :ISKLIENT"),
        QStringLiteral(
            "SELECT O_PASPAV.KOMENTARS FROM O_PASPAV JOIN O_PASPRC ON O_PASPAV.ISN + 0 = O_PASPRC.ISPASPAV "
            "JOIN N_KLPREC ON O_PASPRC.ISPRECE = N_KLPREC.ISN WHERE N_KLPREC.ARTIKULS = :ARTIKULS "
            "AND O_PASPAV.DATUMS >= :DATUMS AND O_PASPAV.ISKLIENT = :ISKLIENT")};
    for (const QString& sql : vaicajumi) {
        db::Query q(Savienojums(), Papildus(sql), &Lasisana());
        q.setParam(u"ARTIKULS", Artikuls);
        q.setParam(u"DATUMS", datums);
        q.setParam(u"ISKLIENT", klients);
        for (q.open(); !q.eof(); q.next()) {
            const QString k = q.field(0).asString();
            // Both texts must stand in the same comment, and the phrase is matched with exact
            // case. The first hit settles the answer and skips the remaining reads.
            if (k.contains(QStringLiteral("Par kavēto apmaksu")) && k.contains(pavadzime)) return false;
        }
    }
    return true;
}
