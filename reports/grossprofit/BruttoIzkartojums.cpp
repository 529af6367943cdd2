/*
 * Adjusts bands and labels that the gross-profit print forms inherit from TPrAtskaite, and passes
 * their conditions on to the queries.
 */
#include "reports/grossprofit/BruttoIzkartojums.h"

void BruttoAinava(TPrAtskaite& f) {
    f.QuickRep1.page.landscape = true;
    // The three QRSysData elements must already be in the band, since each result is used at once.
    f.QRBand5->element(QStringLiteral("QRSysData2"))->left = 227;
    f.QRBand5->element(QStringLiteral("QRSysData1"))->left = 207;
    f.QRBand5->element(QStringLiteral("QRSysData3"))->width = 277;
}

void BruttoKartibasRindas(TPrAtskaite& f) {
    // The labels end at 14 + 4 = 18, inside the new height of 22.
    f.QRBand5->height = 22;
    f.QRBand5->addLabel(QStringLiteral("shAtgreisana"), 0, 14, 130, 4, QString())->font = rep::defaultFont(8);
    f.QRBand5->addLabel(QStringLiteral("shKartiba"), 140, 14, 137, 4, QString())->font = rep::defaultFont(8);
}

void BruttoAtlasesEtiketes(TPrAtskaite& f,
                           std::initializer_list<std::pair<const char*, const char*>> etiketes) {
    // Rows start at the band's present bottom: from height 30, two pairs land at 30 and 34.5 and
    // leave 39. A second call continues below.
    double y = f.QRBand1->height;
    for (const auto& [etikete, teksts] : etiketes) {
        f.QRBand1->addLabel(QString::fromLatin1(etikete) + QStringLiteral("Teksts"), 0, y, 45, 4,
                            QString::fromUtf8(teksts));
        f.QRBand1->addLabel(QString::fromLatin1(etikete), 46, y, 144, 4, QString())->font =
            rep::defaultFont(8, true);
        y += 4.5;
    }
    f.QRBand1->height = y;
}

void BruttoSaistit(db::DataSet& ds, const db::Condition& c, const QString& prefikss) {
    // prefikss must be the one the condition's SQL was rendered with, or the names will not match.
    const db::Params p = c.params(prefikss);
    for (const auto& [nosaukums, vertiba] : p.items())
        ds.setParam(nosaukums, vertiba);
}

db::Condition BruttoAtgriezumuAtlase(const TPrAtskaite& f, const db::Condition& atgrAgenti) {
    db::Condition c;
    for (const db::Condition* n : {&f.NodaluWhere, &f.KlientuWhere, &f.KlGrupuWhere, &atgrAgenti})
        c.add(*n);
    return c;
}
