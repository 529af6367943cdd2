/*
 * Builds the goods and message files of RONGTA scales from a price list. Each row gives one
 * tab-separated goods line, and a row whose article has a comment also gives a block of message
 * lines, tied to the goods line by a running number. The same goods lines go out under two file
 * names.
 */
#include "common/helpers/Teksti.h"
#include "exchange/devices/IericuPreces.h"
#include "exchange/devices/SvaruEksporti.h"

IericesDarbs BuvetRongta(const PrecuSaraksts& s, const SvaruOpcijas& o, const Komentars& k) {
    std::vector<QByteArray> plu, msg;
    int zina = 1;
    for (const PrecuRinda& r : s.rindas) {
        const QString art = s.teksts(r, QStringLiteral("ARTIKULS"));
        bool ok = false;
        const int n = art.toInt(&ok);
        const QString komentars = k(art);
        QString nr = QStringLiteral("0");
        if (!komentars.isEmpty()) {
            // Only articles with a comment use up a number, and counting starts at 1, so the 0 set
            // above stays free to mean no message.
            nr = QString::number(zina++);
            QString t = komentars;
            // Each message is one line of the file, so a break left inside the text would split it
            // in two.
            t.remove(QLatin1Char('\r'));
            t.remove(QLatin1Char('\n'));
            t = t.trimmed();
            // Seven pieces here and the marked one below make eight lines for each comment,
            // however short. The copy in v keeps the input apart from t, which the call is given
            // for the rest.
            for (int i = 0; i < 7; ++i) {
                const QString v = t;
                msg.push_back(Teksts1257(DalitTekstu(v, 56, t)));
            }
            QString atl;
            msg.push_back(Teksts1257(DalitTekstu(t, 56, atl) + QStringLiteral(" ----")));
        }
        // Fields are known by their position, so an empty one still keeps its place. The first
        // holds the article only when it is a number below 224: 223 is written, 224 leaves it
        // empty. A missing price goes out as 0.
        const QStringList l{ok && n < 224 ? art : QString(),
                            s.teksts(r, QStringLiteral("GNOS")),
                            art,
                            art,
                            QStringLiteral("07"),
                            CentiTeksts(r.PardCena.value_or(0)),
                            QStringLiteral("4"),
                            QStringLiteral("23"),
                            QStringLiteral(" 0.000"),
                            QString::number(VeselsPusUzPara(s.skaitlis(r, QStringLiteral("DERDIENAS"))) +
                                            (o.plus1Diena ? 1 : 0)),
                            QStringLiteral("0"),
                            QStringLiteral(" 0.000"),
                            QStringLiteral("0"),
                            nr,
                            QStringLiteral("0"),
                            QStringLiteral("0"),
                            QStringLiteral("0"),
                            QStringLiteral("0"),
                            QStringLiteral("0"),
                            QString(),
                            QStringLiteral("0"),
                            QStringLiteral("0"),
                            QStringLiteral("0"),
                            QStringLiteral("0.0")};
        plu.push_back(Teksts1257(l.join(QLatin1Char('\t'))));
    }
    IericesDarbs d;
    d.fails(QStringLiteral("rtPLU_EN.TXP"), IericesRindas(plu));
    d.fails(QStringLiteral("rtPLU_EN.TXU"), IericesRindas(plu));
    d.fails(QStringLiteral("rtPLU_EN.MSG"), IericesRindas(msg));
    return d;
}
