/*
 * Builds the cash expense order from a title band and a summary band of labels, with no query or
 * data field behind them. The constructor places the fixed captions and leaves each value label
 * empty. Before the preview the opener fetches those labels by name through Teksts and writes
 * their text, so the names are the contract between this layout and its caller.
 */
#include "documents/sanemsana/PrKasesIzdOrderisForm.h"

TPrKasesIzdOrderis::TPrKasesIzdOrderis(db::Connection& db)
    : TDrukasForma(db, QStringLiteral("PrKasesIzdOrderis"), QStringLiteral("Kases izdevumu orderis")) {
    // The form reads no rows, so the report counts as empty; the flag lets it print all the same.
    QuickRep1.printIfEmpty = true;
    const QFont f9 = rep::defaultFont(9), b9 = rep::defaultFont(9, true);
    rep::Band* a = QuickRep1.addBand(rep::BandKind::Title, QStringLiteral("QRBand1"), 62);
    // An empty `text` marks a slot the opener fills. The element is returned so that a call can go
    // on to set `stretch`.
    auto lbl = [](rep::Band* b, const char* name, double x, double y, double w, const QString& text,
                  const QFont& f) {
        rep::Element* e = b->addLabel(QString::fromLatin1(name), x, y, w, 5, text);
        e->font = f;
        return e;
    };
    lbl(a, "QRLabel1", 0, 0, 70, QStringLiteral("KASES IZDEVUMU ORDERIS Nr."), rep::defaultFont(11, true));
    lbl(a, "Numurs", 71, 0, 40, QString(), rep::defaultFont(11, true));
    lbl(a, "Datums", 150, 0, 40, QString(), b9);
    lbl(a, "QRLabel2", 0, 8, 30, QStringLiteral("Summa (EUR) :"), f9);
    lbl(a, "KopSumma", 31, 8, 40, QString(), b9);
    lbl(a, "MaksGNOS", 0, 15, 120, QString(), b9);
    lbl(a, "QRLabel3", 0, 20, 16, QStringLiteral("Reģ.Nr."), f9);
    lbl(a, "MaksRegNr", 17, 20, 50, QString(), f9);
    lbl(a, "MaksPVNNr", 70, 20, 60, QString(), f9);
    const char* virsraksti[] = {"Korespond. konts", "Analitikas kods", "PVN kods", "Summa "};
    // Columns start at x 0, 40, 80 and 120. The temporary byte array behind constData() lives
    // until the whole call ends, long enough for the name to be copied.
    for (int i = 0; i < 4; ++i)
        lbl(a, QStringLiteral("QRLabelK%1").arg(i + 1).toLatin1().constData(), 40.0 * i, 28, 38,
            QString::fromUtf8(virsraksti[i]), b9);
    // Three posting rows at y 34, 40 and 46, with names numbered from 1 (Debets1 to Debets3).
    // Their x values 0, 40 and 120 must stay equal to those of the first, second and fourth
    // captions above.
    for (int r = 0; r < 3; ++r) {
        const double y = 34 + 6.0 * r;
        lbl(a, QStringLiteral("Debets%1").arg(r + 1).toLatin1().constData(), 0, y, 38, QString(), f9);
        lbl(a, QStringLiteral("Kredits%1").arg(r + 1).toLatin1().constData(), 40, y, 38, QString(), f9);
        lbl(a, QStringLiteral("Summa%1").arg(r + 1).toLatin1().constData(), 120, y, 38, QString(), f9);
    }
    rep::Band* b = QuickRep1.addBand(rep::BandKind::Summary, QStringLiteral("QRBand2"), 70);
    lbl(b, "QRLabel4", 0, 0, 25, QStringLiteral("Izsniegts :"), f9);
    lbl(b, "SanemGNOS", 26, 0, 100, QString(), b9);
    lbl(b, "SanemRegNr", 26, 5, 50, QString(), f9);
    lbl(b, "QRLabel5", 80, 5, 20, QStringLiteral("PVN kods :"), f9);
    lbl(b, "SanemPVNKods", 101, 5, 50, QString(), f9);
    lbl(b, "QRLabel6", 0, 11, 25, QStringLiteral("Par :"), f9);
    lbl(b, "Pamats", 26, 11, 164, QString(), f9)->stretch = true;
    lbl(b, "QRLabel7", 0, 17, 25, QStringLiteral("Pielikumā :"), f9);
    lbl(b, "Pielikums", 26, 17, 164, QString(), f9);
    lbl(b, "QRLabel8", 0, 23, 25, QStringLiteral("Summa :"), f9);
    lbl(b, "SumLatVal", 26, 23, 164, QString(), b9)->stretch = true;
    const char* paraksti[] = {"Galvenais grāmatvedis :", "Kasieris :", "Vadītājs", "Saņēma"};
    // Signature rows at y 32, 40, 48 and 56; the last one ends at 61, inside the band's height of
    // 70.
    for (int i = 0; i < 4; ++i) {
        const double y = 32 + 8.0 * i;
        lbl(b, QStringLiteral("QRLabelP%1").arg(i + 1).toLatin1().constData(), 0, y, 45,
            QString::fromUtf8(paraksti[i]), f9);
        lbl(b, QStringLiteral("QRLabelD%1").arg(i + 1).toLatin1().constData(), 50, y, 60,
            QStringLiteral("Datums"), f9);
        lbl(b, QStringLiteral("QRLabelS%1").arg(i + 1).toLatin1().constData(), 115, y, 60,
            QStringLiteral("Paraksts"), f9);
    }
}

// The name must match one given in the constructor, including the numbered ones built in its
// loops.
rep::Element* TPrKasesIzdOrderis::Teksts(const char* name) const {
    return QuickRep1.element(QString::fromLatin1(name));
}
