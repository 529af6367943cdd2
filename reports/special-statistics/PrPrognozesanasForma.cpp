/*
 * Holds the settings, parameters and stock figures that the goods forecasts derived from it work
 * with. Opcija and UzstaditNosacijumu take in the user's choices, from which the derived class
 * builds m_sql and m_parametri. Parametri then binds the period dates and those values to the
 * query, and LasitAtlikumus loads the stock that Atlikums later looks up for each line.
 */
#include "reports/special-statistics/PrPrognozesanasForma.h"

#include "platform/db/Query.h"
#include "reports/ramis/AtlasesJosla.h"

// ailes must not exceed MaxAiles, since it bounds every loop over the two date arrays and is not
// checked here.
TPrPrognozesanasForma::TPrPrognozesanasForma(db::Connection& db, const QString& name, int ailes)
    : TPrAtskaite(db, name, QStringLiteral("PROGNOZĀŠANA")), m_ailes(ailes) {
    QuickRep1.page.landscape = true;
    QuickRep1.previewZoom = rep::PreviewZoom::PageWidth;
    AtlasesJosla(QuickRep1, QRBand1,
                 {{"NodaluAtlase", "Nodaļa/Noliktava (-s):"},
                  {"KlientuAtlase", "Klients(-i) :"},
                  {"PrecuGrupuAtlase", "Preču grupa (s):"},
                  {"PrecuAtlase", "Prece (s):"},
                  {"Papild1GrupuAtlase", "1.Papildus grupa(-s) :"},
                  {"Papild2GrupuAtlase", "2.Papildus grupa(-s) :"},
                  {"Papild3GrupuAtlase", "3.Papildus grupa(-s) :"}},
                 nullptr);
    QRBand3->height = 14;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
}

// The fixed height of 8 suits the heading band of 14: a caption placed at y = 5 ends at 13.
rep::Element* TPrPrognozesanasForma::Virsraksts(const QString& vards, double x, double y, double w,
                                                const QString& teksts) {
    rep::Element* e = QRBand3->addLabel(vards, x, y, w, 8, teksts);
    e->font = rep::defaultFont(7, true);
    e->align = Qt::AlignHCenter | Qt::AlignTop;
    e->stretch = true;
    return e;
}

// Looks the headings up by name, so the derived constructor must have added MEN_1TXT up to
// MEN_nTXT for all m_ailes columns.
void TPrPrognozesanasForma::AiluVirsraksti() {
    const QString f = QStringLiteral("dd.MM.yyyy");
    for (int i = 0; i < m_ailes; ++i)
        QuickRep1.element(QStringLiteral("MEN_%1TXT").arg(i + 1))->caption =
            AilesNo[size_t(i)].toString(f) + QLatin1Char('-') + AilesLidz[size_t(i)].toString(f);
}

// The result becomes part of the SQL text, where a parameter cannot stand for a column name, so it
// is picked from a fixed list: 3 gives N_KLPREC.ARTIKULS3.
QString TPrPrognozesanasForma::ArtikulaKolonna(int nr) {
    static const char* const kolonnas[7] = {"ARTIKULS",  "ARTIKULS2", "ARTIKULS3", "ARTIKULS4",
                                            "ARTIKULS5", "ARTIKULS6", "ARTIKULS7"};
    return QStringLiteral("N_KLPREC.") +
           QString::fromLatin1(nr >= 1 && nr <= 7 ? kolonnas[nr - 1] : kolonnas[0]);
}

void TPrPrognozesanasForma::UzstaditNosacijumu(const QString& loceklis, const db::Condition& c) {
    if (loceklis == QLatin1String("NodaluNoWhere"))
        NodaluNoWhere = c;
    else
        TPrAtskaite::UzstaditNosacijumu(loceklis, c);
}

// Period names count from 1, so Aile1No sets AilesNo[0]. Only the first m_ailes are known: a form
// with four columns answers false to Aile5No, as to any unknown name.
bool TPrPrognozesanasForma::Opcija(const QString& n, const QVariant& v) {
    for (int i = 0; i < m_ailes; ++i) {
        if (n == QStringLiteral("Aile%1No").arg(i + 1)) {
            AilesNo[size_t(i)] = v.toDate();
            return true;
        }
        if (n == QStringLiteral("Aile%1Lidz").arg(i + 1)) {
            AilesLidz[size_t(i)] = v.toDate();
            return true;
        }
    }
    if (n == QLatin1String("PalielinProc"))
        PalielinProc = v.toDouble();
    else if (n == QLatin1String("RaditVisas"))
        RaditVisas = v.toBool();
    else if (n == QLatin1String("ArtikulaNr"))
        ArtikulaNr = v.toInt();
    else if (n == QLatin1String("Nodalas")) {
        // A new list replaces the old one, and an empty list means all departments.
        Nodalas.clear();
        for (const QVariant& k : v.toList())
            Nodalas.push_back(k.toLongLong());
    } else
        return false;
    return true;
}

// The names must match the placeholders that the derived class wrote into m_sql, one pair for each
// of its columns.
void TPrPrognozesanasForma::Parametri() {
    for (int i = 0; i < m_ailes; ++i) {
        ReportSQL.setParam(QStringLiteral("DAT_NO%1").arg(i + 1), QDateTime(AilesNo[size_t(i)], QTime(0, 0)));
        ReportSQL.setParam(QStringLiteral("DAT_LIDZ%1").arg(i + 1),
                           QDateTime(AilesLidz[size_t(i)], QTime(0, 0)));
    }
    for (const auto& [nosaukums, vertiba] : m_parametri.items())
        ReportSQL.setParam(nosaukums, vertiba);
}

// Stock is limited by Nodalas, not by NodaluWhere, so the two must be set to the same choice for
// sales and stock to match. An item with 4 in one chosen department and 6 in another gets 10; one
// without a record counts as 0 in Atlikums.
void TPrPrognozesanasForma::LasitAtlikumus() {
    m_atlikumi.clear();
    db::Condition nodalas;
    if (!Nodalas.empty()) {
        std::vector<db::Value> k;
        for (qint64 n : Nodalas)
            k.emplace_back(n);
        nodalas.add(QStringLiteral("ISNODALA"), db::Op::In, k);
    }
    db::ColumnList kolonnas;
    kolonnas.add(QStringLiteral("ISNODALA"), QStringLiteral("O_TEKATLIK.ISNODALA"));
    db::Query q(Savienojums(),
                QStringLiteral("SELECT ISPRECE, SUM(ATLIKUMS) FROM O_TEKATLIK") +
                    (nodalas.isEmpty() ? QString() : QStringLiteral(" WHERE ") + nodalas.sql(kolonnas)) +
                    QStringLiteral(" GROUP BY ISPRECE"),
                &Lasisana());
    nodalas.bind(q);
    for (q.open(); !q.eof(); q.next())
        m_atlikumi.insert(q.field(0).asInt64(), q.field(1).asDouble());
}
