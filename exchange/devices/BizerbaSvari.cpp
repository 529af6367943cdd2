#include "common/helpers/Teksti.h"
#include "exchange/devices/IericuPreces.h"
#include "exchange/devices/SvaruEksporti.h"

#include "platform/core/Rounding.h"

namespace {

// The comment run together (no line breaks) and trimmed.
QString bzVienaRinda(QString k) {
    k.remove(QLatin1Char('\r'));
    k.remove(QLatin1Char('\n'));
    return k.trimmed();
}

} // namespace

IericesDarbs BuvetBizerba(const PrecuSaraksts& s, const SvaruOpcijas& o, const Komentars& k) {
    const bool savs = o.bizerbaKodejums == 1;
    // UTF-8 with its mark, or the scale's own byte table over code page 1257
    const auto baiti = [savs](const QString& t) {
        return savs ? ParkodetSvaruTekstu(Teksts1257(t)) : t.toUtf8();
    };
    QByteArray plst, atst;
    if (!savs) plst = atst = QByteArray("\xEF\xBB\xBF");
    for (const PrecuRinda& r : s.rindas) {
        const QString art = s.teksts(r, QStringLiteral("ARTIKULS"));
        bool ok = false;
        const qint64 n = art.trimmed().toLongLong(&ok);
        const QString teksts = ok ? QString::number(n + 1000000) : QString();
        QString grupa = s.teksts(r, QStringLiteral("GRUP_KODS"));
        if (grupa.isEmpty()) grupa = QStringLiteral("27");
        const double derd = s.skaitlis(r, QStringLiteral("DERDIENAS"));
        const int termins = derd > 0 ? VeselsPusUzPara(derd) + (o.plus1Diena ? 1 : 0) : 0;
        plst += Teksts1257(art + QLatin1Char('|') + grupa + QLatin1Char('|')) +
                baiti(s.teksts(r, QStringLiteral("GNOS"))) +
                Teksts1257(QLatin1Char('|') + CentiTeksts(r.PardCena.value_or(0)) + QLatin1Char('|') +
                           QString::number(termins) + QLatin1Char('|') +
                           (s.teksts(r, QStringLiteral("GABALPRECE")) == QLatin1String("T")
                                ? QStringLiteral("1")
                                : QStringLiteral("2")) +
                           QLatin1Char('|') + teksts) +
                "\r\n";
        QString atlikums = bzVienaRinda(k(art));
        QStringList dalas;
        for (int i = 0; i < 7 && !atlikums.isEmpty(); ++i) {
            const QString t = atlikums;
            dalas << DalitTekstu(t, 255, atlikums);
        }
        atst += baiti(teksts + QLatin1Char('|') + dalas.join(QStringLiteral("@0A"))) + "\r\n";
    }
    IericesDarbs d;
    d.fails(QStringLiteral("PLST.txt"), plst);
    d.fails(QStringLiteral("ATST.txt"), atst);
    d.fails(QStringLiteral("command.run"), IericesRindas({"SENDPLU_C.BAT"}));
    d.komanda(QStringLiteral("SendPlu.bat"));
    return d;
}
