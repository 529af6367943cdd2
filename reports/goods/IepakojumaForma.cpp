/*
 * Prepares the page layout common to the packaging tax reports, takes the run's options by name
 * and packs them, with the base form's period and selections, into the one structure the query
 * builders accept. Atlase copies the members as they are at that moment, so the options have to be
 * set before it is called.
 */
#include "reports/goods/IepakojumaForma.h"

TPrIepakojumaForma::TPrIepakojumaForma(db::Connection& db, const QString& name, const QString& caption)
    : TPrAtskaite(db, name, caption) {
    BezHronometra = true;
    QuickRep1.page.landscape = true;
    QRBand5->element(QStringLiteral("QRSysData2"))->left = 227;
    QRBand5->element(QStringLiteral("QRSysData1"))->left = 207;
    QRBand5->element(QStringLiteral("QRSysData3"))->width = 277;
    QRBand5->height = 19;
    m_veidaEtikete = QRBand5->addLabel(QStringLiteral("lbPavadzimjuVeids"), 0, 14, 277, 4, QString());
    m_veidaEtikete->align = Qt::AlignHCenter;
    // The text is chosen when the label prints, because the waybill kind is set only after
    // construction. A kind outside 0 to 2 prints blank instead of reading past the array.
    m_veidaEtikete->onPrint = [this](QString& teksts) {
        static const char* const veidi[] = {"Saņemtās zovade", "Izrakstītās zovade",
                                            "Saņemtās un izrakstītās zovade"};
        teksts = PavadzimjuVeids >= 0 && PavadzimjuVeids <= 2 ? QString::fromUtf8(veidi[PavadzimjuVeids])
                                                              : QString();
    };
    VeidotAtlasesJoslu({QStringLiteral("NodaluAtlase"), QStringLiteral("PrecuGrupuAtlase"),
                        QStringLiteral("PrecuAtlase"), QStringLiteral("Papild1GrupuAtlase"),
                        QStringLiteral("Papild2GrupuAtlase"), QStringLiteral("Papild3GrupuAtlase")});
}

IepakojumaAtlase
TPrIepakojumaForma::Atlase(const std::array<double, IepakojumaMaterialuSkaits>& saglabatas) const {
    IepakojumaAtlase a;
    a.no = DatumsNo;
    a.lidz = DatumsLidz;
    a.veids = PavadzimjuVeids;
    a.noPavadzimes = NoPavadzimes;
    // A rate given as 0 stays 0; only a rate that was not given falls back to the stored one.
    for (size_t m = 0; m < Likmes.size(); ++m)
        a.likmes[m] = Likmes[m].value_or(saglabatas[m]);
    a.nodalas = NodaluWhere;
    a.grupas = PrecuGrupuWhere;
    a.preces = PrecuWhere;
    a.papild1 = Papild1GrupuWhere;
    a.papild2 = Papild2GrupuWhere;
    a.papild3 = Papild3GrupuWhere;
    return a;
}

bool TPrIepakojumaForma::Opcija(const QString& nosaukums, const QVariant& vertiba) {
    if (nosaukums == QLatin1String("PavadzimjuVeids")) {
        PavadzimjuVeids = vertiba.toInt();
        return true;
    }
    if (nosaukums == QLatin1String("NoPavadzimes")) {
        NoPavadzimes = vertiba.toBool();
        return true;
    }
    // The position of the option's name is also the material's index, so the names must keep the
    // order of the suffixes.
    for (size_t m = 0; m < Likmes.size(); ++m)
        if (nosaukums == QLatin1String(IepakojumaLikmjuOpcijas[m])) {
            // Text that is no number converts to 0 and still counts as a given rate, so the stored
            // one is not used.
            Likmes[m] = vertiba.toDouble();
            return true;
        }
    return false;
}
