/*
 * Builds the goods files of the TEC scales: one with every row, and six that take a row only when
 * its SVARUNR text holds that scale's digit. Each file starts with the same header line, so a
 * scale without goods still gets a file.
 */
#include "exchange/devices/IericuPreces.h"
#include "exchange/devices/SvaruEksporti.h"

IericesDarbs BuvetTec(const PrecuSaraksts& s, const SvaruOpcijas& o) {
    const QByteArray galva = "SCALE;99;99;99;99;99;;";
    std::vector<QByteArray> visi{galva};
    std::array<std::vector<QByteArray>, 6> pa;
    for (auto& v : pa)
        v.push_back(galva);
    for (const PrecuRinda& r : s.rindas) {
        const QString art = s.teksts(r, QStringLiteral("ARTIKULS"));
        std::vector<QString> l(20);
        l[0] = QStringLiteral("WART");
        // An article of up to 6 characters goes whole; a longer one gives the four from its fifth
        // on: 2300123456 becomes 1234.
        l[1] = art.size() <= 6 ? art : art.mid(4, 4);
        l[3] = s.teksts(r, QStringLiteral("GRUP_KODS")).trimmed();
        l[4] = QLatin1Char('"') + s.teksts(r, QStringLiteral("GNOS")) + QLatin1Char('"');
        l[5] = Apalots2(r.PardCena.value_or(0));
        l[7] =
            s.teksts(r, QStringLiteral("GABALPRECE")) == QLatin1String("T") ? QStringLiteral("1") : QString();
        // The extra day is added before the rounding call, while BuvetRongta() adds it to the
        // rounded result.
        l[9] = QString::number(
            VeselsPusUzPara(s.skaitlis(r, QStringLiteral("DERDIENAS")) + (o.plus1Diena ? 1 : 0)));
        QString rinda;
        for (const QString& x : l)
            rinda += x + QLatin1Char(';');
        const QByteArray b = Teksts1257(rinda);
        visi.push_back(b);
        const QString svaruNr = s.teksts(r, QStringLiteral("SVARUNR"));
        for (int n = 1; n <= 6; ++n)
            if (svaruNr.contains(QString::number(n))) pa[size_t(n - 1)].push_back(b);
    }
    IericesDarbs d;
    d.fails(QStringLiteral("UZSVARI.TXT"), IericesRindas(visi));
    for (int n = 1; n <= 6; ++n)
        d.fails(QStringLiteral("UZSVARI%1.TXT").arg(n), IericesRindas(pa[size_t(n - 1)]));
    d.komanda(QStringLiteral("s_tc_sv.bat"));
    return d;
}
