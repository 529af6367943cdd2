/*
 * Fills a designed report with the data of the current record: labels with reserved names print an
 * amount or a date in words in one of four languages, and images bound to BILDE print the record's
 * picture. Ieladet loads data and layout, then Sagatavot walks the elements and hangs handlers on
 * them. The handlers run only at print time and read whichever row the data set then stands on, so
 * the data set must outlive the report's printing.
 */
#include "designer/Aizpildisana.h"
#include "platform/core/NumberFormat.h"
#include "platform/report/Layout.h"

#include <QRegularExpression>

namespace korvela {

namespace {

// The position here plus one is the language number that the two switches below choose by, so a
// reordering must change them too.
const char* const kValodas[4] = {"Lat", "Eng", "Rus", "Swe"};

// Callers take a negative index as "no such field"; an empty name or a data set without rows gives
// it as well.
int lauks(const db::DataSet& d, const QString& nosaukums) {
    return nosaukums.isEmpty() || d.isEmpty() ? -1 : d.fieldIndex(nosaukums.trimmed());
}

db::Value vertiba(const db::DataSet& d, int i) {
    return d.value(d.row(), i);
}

// A number field's value, or a text field that holds a number (either decimal separator).
std::optional<double> skaitlis(const db::DataSet& d, int i) {
    const db::Value v = vertiba(d, i);
    switch (d.fieldDef(i).type) {
    case db::FieldType::Integer:
    case db::FieldType::Real:
        // A null number counts as 0, so the label prints zero in words instead of keeping its own
        // text.
        return v.isNull() ? 0.0 : v.toDouble();
    case db::FieldType::Text:
        return core::parseNumber(v.toString());
    default:
        return std::nullopt;
    }
}

QString datumsVardiem(int valoda, const QString& teksts, const Pulkstenis& p) {
    switch (valoda) {
    case 1:
        return DatLat(teksts, p);
    case 2:
        return DatEng(teksts, p);
    case 3:
        return DatRus(teksts, p);
    default:
        return DatSwe(teksts, p);
    }
}

QString summaVardiem(int valoda, const QString& valuta, double summa) {
    switch (valoda) {
    case 1:
        return SumLat(valuta, summa);
    case 2:
        return SumEng(valuta, summa);
    case 3:
        return SumRus(valuta, summa);
    default:
        return SumSE(valuta, summa);
    }
}

bool irBilde(const rep::Element& e) {
    return e.kind == rep::ElementKind::Image &&
           e.field.compare(QLatin1String("BILDE"), Qt::CaseInsensitive) == 0;
}

// Follows each band's chain of child bands too, so elements on nested children are reached.
template <class F> void visosElementos(rep::Report& r, F f) {
    for (const auto& b : r.bands())
        for (rep::Band* c = b.get(); c; c = c->child())
            for (const auto& e : c->elements())
                f(*c, *e);
}

} // namespace

QStringList BazesNosaukumi() {
    QStringList n;
    for (const char* v : kValodas) {
        const QString l = QString::fromLatin1(v);
        n << QStringLiteral("Sum") + l << QStringLiteral("Sum") + l + QStringLiteral("Expr")
          << QStringLiteral("Sum") + l + QStringLiteral("Eur")
          << QStringLiteral("Sum") + l + QStringLiteral("EurExpr") << QStringLiteral("Dat") + l
          << QStringLiteral("Dat") + l + QStringLiteral("Expr");
    }
    return n;
}

// Splits a label name into its parts, ignoring case; a final digit 1 to 5 lets several labels of
// one kind stand in a layout. "SumEngEur2" gives tips 0, eiro true, valoda 2; "DatRusExpr" gives
// tips 3, valoda 3.
std::optional<RezervetaUzlime> RezervetaisNosaukums(const QString& nosaukums) {
    static const QRegularExpression re(QStringLiteral("^(Sum|Dat)(Lat|Eng|Rus|Swe)(Eur)?(Expr)?[1-5]?$"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(nosaukums);
    if (!m.hasMatch()) return std::nullopt;
    const bool summa = m.captured(1).compare(QLatin1String("Sum"), Qt::CaseInsensitive) == 0;
    const bool eiro = m.capturedLength(3) > 0, expr = m.capturedLength(4) > 0;
    if (!summa && eiro) return std::nullopt; // dates have no currency
    RezervetaUzlime u;
    // 0 is a sum and 2 a date read from the field the caption names; 1 and 3 take the caption
    // itself as the value.
    u.tips = (summa ? 0 : 2) + (expr ? 1 : 0);
    u.eiro = eiro;
    for (int i = 0; i < 4; ++i)
        if (m.captured(2).compare(QLatin1String(kValodas[i]), Qt::CaseInsensitive) == 0) u.valoda = i + 1;
    return u;
}

// No value returned means the label keeps its text: the field is missing, or the content is no
// number or date.
std::optional<QString> UzlimesTeksts(const RezervetaUzlime& u, const QString& paraksts,
                                     const db::DataSet& dati, const Pulkstenis& pulkstenis) {
    if (u.tips == 2) {
        const int i = lauks(dati, paraksts);
        if (i < 0) return std::nullopt;
        const db::Value v = vertiba(dati, i);
        if (v.isDateTime()) // a date field as the system writes dates
            return datumsVardiem(u.valoda, v.toDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")),
                                 pulkstenis);
        return datumsVardiem(u.valoda, v.isNull() ? QString() : v.toString(), pulkstenis);
    }
    if (u.tips == 3) {
        // a date alone; "tek_dat" reads as no date here and stays
        if (!DatumsNoTeksta(paraksts).isValid()) return std::nullopt;
        return datumsVardiem(u.valoda, paraksts, pulkstenis);
    }
    std::optional<double> summa;
    if (u.tips == 0) {
        const int i = lauks(dati, paraksts);
        if (i < 0) return std::nullopt;
        summa = skaitlis(dati, i);
    } else {
        summa = core::parseNumber(paraksts);
    }
    if (!summa) return std::nullopt;
    QString valuta = QStringLiteral("EUR");
    // Without the Eur part the currency comes from the record's VALUTA field, and a data set
    // lacking that field leaves the label alone.
    if (!u.eiro) {
        const int v = lauks(dati, QStringLiteral("VALUTA"));
        if (v < 0) return std::nullopt;
        valuta = vertiba(dati, v).toString();
    }
    return summaVardiem(u.valoda, valuta, *summa);
}

QImage BildesAttels(const QByteArray& baiti) {
    // The format is told by the leading bytes: a PNG has its name in bytes 1 to 3, a JPEG starts
    // with FF D8. Other content gives a null image.
    if (baiti.mid(1, 3) == "PNG") return QImage::fromData(baiti, "PNG");
    if (baiti.startsWith("\xFF\xD8")) return QImage::fromData(baiti, "JPEG");
    return QImage();
}

void Sagatavot(rep::Report& r, const db::DataSet& dati, const Pulkstenis& pulkstenis) {
    visosElementos(r, [&](rep::Band& b, rep::Element& e) {
        if (irBilde(e)) {
            // the record's picture in place of the designed one, which stays where BILDE holds none
            const QImage izkartota = e.image;
            // With the field cleared irBilde no longer matches, so a second call on the same
            // report does not hook this image again.
            e.field.clear();
            rep::Element* el = &e;
            // The band's earlier handler is kept and called last, and its result decides; several
            // pictures on one band thus chain up instead of replacing one another.
            auto iepriekš = b.beforePrint;
            b.beforePrint = [el, izkartota, iepriekš, &dati]() {
                QImage bilde;
                const int i = lauks(dati, QStringLiteral("BILDE"));
                if (i >= 0 && dati.fieldDef(i).type == db::FieldType::Blob) {
                    const QByteArray baiti = vertiba(dati, i).toBytes();
                    if (!baiti.isEmpty()) bilde = BildesAttels(baiti);
                }
                // Set anew at each print, or a record without a picture would show the previous
                // record's.
                el->image = bilde.isNull() ? izkartota : bilde;
                return iepriekš ? iepriekš() : true;
            };
            return;
        }
        const auto u = RezervetaisNosaukums(e.name);
        if (!u || e.kind != rep::ElementKind::Label) return;
        const rep::Element* el = &e;
        // Works from the designed caption, not from the text passed in, so each record starts
        // again from the same field name or literal.
        e.onPrint = [el, u = *u, &dati, pulkstenis](QString& teksts) {
            if (const auto t = UzlimesTeksts(u, el->caption, dati, pulkstenis)) teksts = *t;
        };
    });
}

std::unique_ptr<Darbs> Ieladet(const QString& izkartojums, const QString& datuFails,
                               const Pulkstenis& pulkstenis) {
    auto d = std::make_unique<Darbs>();
    d->dati.loadFromFile(datuFails);
    d->dati.open();
    d->izkartojums = rep::loadLayout(izkartojums);
    // The report points into the Darbs object, as the handlers do to its data, so it must stay at
    // one address; the heap allocation keeps it there when the pointer is handed on.
    d->izkartojums->rows = &d->rindas;
    if (pulkstenis) d->izkartojums->clock = pulkstenis;
    Sagatavot(*d->izkartojums, d->dati, pulkstenis);
    return d;
}

} // namespace korvela
