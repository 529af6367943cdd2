#include "service/sinhronizacija/PrPievienojamieKlientiForm.h"

#include "platform/report/Columns.h"
#include "service/sinhronizacija/SinhronizacijaDati.h"

TPrPievienojamieKlienti::TPrPievienojamieKlienti(db::Connection& katalogs)
    : TPrAtskaite(katalogs, QStringLiteral("PrPievienojamieKlienti"),
                  QStringLiteral("NEATRASTIE KLIENTI PIE APVIENOŠANAS")) {
    BezHronometra = true;
    // a catalogue whose every client has a match still shows the title and the column heads
    QuickRep1.printIfEmpty = true;
    VeidotAtlasesJoslu({QStringLiteral("-")});
    rep::addColumns(QuickRep1, QRBand3, QRBand2, QRBand4,
                    {{.caption = "ID kods", .field = "IDKODS", .width = 18},
                     {.caption = "Klients", .field = "GNOS", .width = 70, .stretch = true},
                     {.caption = "Reģistrācijas Nr", .field = "REGNR", .width = 30},
                     {.caption = "Klienta drese", .field = "ADRESE", .width = 70}});
}

bool TPrPievienojamieKlienti::Opcija(const QString& nosaukums, const QVariant& vertiba) {
    if (nosaukums != QLatin1String("KlientuSalidz")) return false;
    KlientuSalidz = std::clamp(vertiba.toInt(), 0, 2);
    return true;
}

void TPrPievienojamieKlienti::PirmsVaicajuma() {
    // each catalogue client is looked up as the run would match it, so the report lists what it adds
    m_klienti = PievienojamieKlienti(Savienojums(), DarbaBaze ? *DarbaBaze : Savienojums(), KlientuSalidz);
    db::Condition c;
    if (!m_klienti.empty()) {
        std::vector<db::Value> v(m_klienti.begin(), m_klienti.end());
        c.add(QStringLiteral("ISN"), db::Op::In, std::move(v));
    }
    m_sql = QStringLiteral("SELECT ISN, GNOS, REGNR, ADRESE, IDKODS FROM N_KLIENT WHERE ") +
            (c.isEmpty() ? QStringLiteral("1 = 0") : c.sql(db::ColumnList{QStringLiteral("ISN")}));
}
