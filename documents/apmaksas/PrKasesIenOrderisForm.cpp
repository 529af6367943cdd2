/*
 * Lays out a cash receipt order on a single title band at fixed positions, the order in the left
 * 125 units of width and the payer's receipt from 131 to 190. The constructor creates the captions
 * with their text and the value labels empty, to be filled by name through Teksts. Just before
 * printing, a registry setting decides whether the VAT amounts appear. Element names tie these
 * steps together, so renaming one means changing every place that looks it up.
 */
#include "documents/apmaksas/PrKasesIenOrderisForm.h"
#include "platform/registry/RegKey.h"

TPrKasesIenOrderis::TPrKasesIenOrderis(db::Connection& db)
    : TDrukasForma(db, QStringLiteral("PrKasesIenOrderis"), QStringLiteral("Kases ieņēmumu orderis")) {
    // The report has only a title band and no data rows, and must print all the same.
    QuickRep1.printIfEmpty = true;
    const QFont f8 = rep::defaultFont(8), f9 = rep::defaultFont(9), f10 = rep::defaultFont(10),
                b8 = rep::defaultFont(8, true), b10 = rep::defaultFont(10, true),
                b12 = rep::defaultFont(12, true);
    QFont i10 = f10;
    i10.setItalic(true);
    rep::Band* b = QuickRep1.addBand(rep::BandKind::Title, QStringLiteral("QRBand1"), 150);
    // Every label is 5 units high. The element is returned so that a call can go on to set its
    // alignment or stretching.
    const auto lbl = [b](const QString& name, double x, double y, double w, const QString& text,
                         const QFont& f) {
        rep::Element* e = b->addLabel(name, x, y, w, 5, text);
        e->font = f;
        return e;
    };
    // the order
    lbl(QStringLiteral("SanemGNOS"), 0, 0, 125, {}, b10);
    lbl(QStringLiteral("QRLabel1"), 0, 6, 15, QStringLiteral("Reģ.Nr."), f10);
    lbl(QStringLiteral("SanemRegNr"), 16, 6, 60, {}, b10);
    lbl(QStringLiteral("QRLabel2"), 0, 14, 75, QStringLiteral("KASES IEŅĒMUMU ORDERIS Nr."), b12);
    lbl(QStringLiteral("Numurs"), 76, 14, 45, {}, b12);
    lbl(QStringLiteral("Datums"), 0, 21, 40, {}, b10);
    lbl(QStringLiteral("QRLabel3"), 60, 21, 20, QStringLiteral("Summa :"), i10);
    lbl(QStringLiteral("KopSumma"), 81, 21, 40, {}, b10);
    b->addShape(QStringLiteral("QRShape1"), 0, 28, 125, 1, rep::ShapeKind::HLine);
    lbl(QStringLiteral("QRLabel4"), 0, 29, 35, QStringLiteral("Koresp. konts"), f10);
    lbl(QStringLiteral("QRLabel5"), 36, 29, 35, QStringLiteral("Analit. kods"), f10);
    lbl(QStringLiteral("QRLabel6"), 72, 29, 25, QStringLiteral("Summa "), f10);
    b->addShape(QStringLiteral("QRShape2"), 0, 35, 125, 1, rep::ShapeKind::HLine);
    // Three posting lines at y 37, 43 and 49, with names numbered from 1, such as Debets1 to
    // Debets3. A fourth would start at 55 and run into the payer's line at 58.
    for (int i = 0; i < 3; ++i) {
        const double y = 37 + 6.0 * i;
        lbl(QStringLiteral("Debets%1").arg(i + 1), 0, y, 35, {}, f10);
        lbl(QStringLiteral("Kredits%1").arg(i + 1), 36, y, 35, {}, f10);
        lbl(QStringLiteral("Summa%1").arg(i + 1), 72, y, 25, {}, f10)->align = Qt::AlignRight | Qt::AlignTop;
    }
    // The VAT block stands to the right of the posting lines, whose last column ends at 97.
    // QuickRep1BeforePrint switches these four elements by name.
    lbl(QStringLiteral("BezPVNTeksts"), 99, 37, 13, QStringLiteral("Bez PVN"), f8);
    lbl(QStringLiteral("BezPVN"), 99, 41, 25, {}, f10);
    lbl(QStringLiteral("PVNTeksts"), 99, 46, 13, QStringLiteral("PVN"), f8);
    lbl(QStringLiteral("PVN"), 99, 50, 25, {}, f10);
    lbl(QStringLiteral("QRLabel7"), 0, 58, 25, QStringLiteral("Pieņemts no :"), f8);
    lbl(QStringLiteral("MaksGNOS"), 26, 58, 99, {}, b10);
    lbl(QStringLiteral("MaksRegNr"), 26, 63, 99, {}, b10);
    lbl(QStringLiteral("QRLabel8"), 0, 70, 25, QStringLiteral("Par :"), f8);
    // A long reason may grow downwards; the next label starts at 80, which leaves room for two
    // lines of 5.
    lbl(QStringLiteral("Pamats"), 26, 70, 99, {}, b10)->stretch = true;
    lbl(QStringLiteral("QRLabel9"), 0, 80, 25, QStringLiteral("Pielikumā :"), f8);
    lbl(QStringLiteral("Pielikums"), 26, 80, 99, {}, b10);
    lbl(QStringLiteral("QRLabel10"), 0, 87, 25, QStringLiteral("Summa :"), i10);
    lbl(QStringLiteral("SumLatVal"), 26, 87, 99, {}, b10)->stretch = true;
    lbl(QStringLiteral("QRLabel11"), 0, 100, 45, QStringLiteral("Galvenais grāmatvedis :"), f8);
    b->addShape(QStringLiteral("QRShape3"), 46, 104, 60, 1, rep::ShapeKind::HLine);
    lbl(QStringLiteral("QRLabel12"), 0, 110, 45, QStringLiteral("Kasieris :"), f8);
    b->addShape(QStringLiteral("QRShape4"), 46, 114, 60, 1, rep::ShapeKind::HLine);
    // the receipt handed to the payer
    b->addShape(QStringLiteral("QRShape5"), 128, 0, 1, 120, rep::ShapeKind::VLine);
    // The receipt repeats values of the order under the same names with a K in front, because
    // elements are looked up by name. Each half has to be filled separately: setting Numurs leaves
    // KNumurs empty.
    lbl(QStringLiteral("KSanemGNOS"), 131, 0, 59, {}, b10);
    lbl(QStringLiteral("QRLabel13"), 131, 6, 15, QStringLiteral("Reģ.Nr."), f9);
    lbl(QStringLiteral("KSanemRegNr"), 147, 6, 43, {}, b10);
    lbl(QStringLiteral("QRLabel14"), 131, 14, 59, QStringLiteral("KASES IEŅĒMUMU ORDERA KVĪTS Nr."), b10);
    lbl(QStringLiteral("KNumurs"), 131, 20, 59, {}, b12);
    lbl(QStringLiteral("KDatums"), 131, 27, 40, {}, b8);
    lbl(QStringLiteral("QRLabel15"), 131, 34, 59, QStringLiteral("Pieņemts no :"), f9);
    lbl(QStringLiteral("KMaksGNOS"), 131, 39, 59, {}, b8)->stretch = true;
    lbl(QStringLiteral("KMaksRegNr"), 131, 49, 59, {}, b8);
    lbl(QStringLiteral("QRLabel16"), 131, 56, 15, QStringLiteral("Par :"), f9);
    lbl(QStringLiteral("KPamats"), 147, 56, 43, {}, b8)->stretch = true;
    QFont i9 = f9;
    i9.setItalic(true);
    lbl(QStringLiteral("QRLabel17"), 131, 70, 15, QStringLiteral("Summa :"), i9);
    lbl(QStringLiteral("KKopSumma"), 147, 70, 43, {}, b8);
    lbl(QStringLiteral("QRLabel18"), 131, 80, 59, QStringLiteral("Galvenais grāmatvedis :"), f9);
    b->addShape(QStringLiteral("QRShape6"), 131, 90, 59, 1, rep::ShapeKind::HLine);
    lbl(QStringLiteral("QRLabel19"), 131, 95, 59, QStringLiteral("Kasieris :"), f9);
    b->addShape(QStringLiteral("QRShape7"), 131, 105, 59, 1, rep::ShapeKind::HLine);
}

// The name must be one given in the constructor. Although the method is const, the element it
// returns can be changed, which is how values get into the form.
rep::Element* TPrKasesIenOrderis::Teksts(const QString& name) const {
    return QuickRep1.element(name);
}

// VAT stays hidden unless the PVN1 value exists and is true; a missing key or value counts as no.
// The setting is read again for each print, so a change takes effect without building the form
// anew.
void TPrKasesIenOrderis::QuickRep1BeforePrint() {
    bool pvn = false;
    reg::RegKey k;
    if (k.openKey(reg::root() + QStringLiteral("\\KasIenOrderis"), false) &&
        k.valueExists(QStringLiteral("PVN1")))
        pvn = k.readBool(QStringLiteral("PVN1"));
    // Captions and amounts are switched together, so no caption is left without its amount.
    // Assigning the flag both ways also brings them back if an earlier print hid them.
    for (const char* n : {"BezPVNTeksts", "BezPVN", "PVNTeksts", "PVN"})
        Teksts(QString::fromLatin1(n))->enabled = pvn;
}
