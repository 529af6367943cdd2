/*
 * Builds the label scales' goods files and the commands that send them. Each weighed row is
 * formatted in three field layouts, one of them feeding several files: all goods, piece goods,
 * goods sold by weight, and one file per scale number from 1 to 12. Names are re-coded byte by
 * byte unless the RIM option is set. The caller supplies the goods comments and a test for files
 * in the device folder, and that test decides between a ready batch file and separate commands per
 * scale.
 */
#include "common/helpers/Teksti.h"
#include "exchange/devices/IericuPreces.h"
#include "exchange/devices/SvaruEksporti.h"

#include "platform/core/CodePage.h"
#include "platform/core/NumberFormat.h"

#include <cmath>

// The two tables are read in step, byte no[i] becoming uz[i], so they must keep the same length
// and order. Bytes not listed pass through, and the text keeps its length.
QByteArray ParkodetDigiTekstu(const QByteArray& teksts) {
    static const unsigned char no[] = {0xC2, 0xC8, 0xC7, 0xCC, 0xCE, 0xCD, 0xCF, 0xD2, 0xD0, 0xDB, 0xDE,
                                       0xE2, 0xE8, 0xE7, 0xEC, 0xEE, 0xED, 0xEF, 0xF2, 0xF0, 0xFB, 0xFE};
    static const unsigned char uz[] = {0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x87, 0x88, 0x89, 0x8A, 0x8E,
                                       0x90, 0x91, 0x92, 0x93, 0x94, 0x99, 0x9A, 0x9C, 0x9F, 0xA0, 0x3F};
    QByteArray r(teksts);
    for (char& c : r)
        for (size_t i = 0; i < sizeof no; ++i)
            if (static_cast<unsigned char>(c) == no[i]) {
                c = static_cast<char>(uz[i]);
                break;
            }
    return r;
}

// The piece after the last comma is never looked at: "1,3," holds scales 1 and 3, while "1,3"
// holds just 1.
bool IrSvarosSaraksta(const QString& svaruNr, int svari) {
    const QStringList dalas = svaruNr.split(QLatin1Char(','));
    // only numbers followed by a comma count, as the groups' lists are written
    for (int i = 0; i + 1 < dalas.size(); ++i) {
        bool ok = false;
        // A piece that does not parse gives 0, so ok keeps it from matching a scale numbered 0.
        if (dalas[i].trimmed().toInt(&ok) == svari && ok) return true;
    }
    return false;
}

namespace {

QByteArray dgQ(const QByteArray& b) {
    return '"' + b + '"';
}

// Fields each followed by ";".
QByteArray dgRinda(const std::vector<QByteArray>& lauki) {
    QByteArray r;
    for (const QByteArray& l : lauki)
        r += l + ';';
    return r;
}

// The 22 comment lines of 53 characters.
QStringList dgKomentars(QString t) {
    QStringList r;
    for (int i = 0; i < 22; ++i) {
        const qsizetype lf = t.indexOf(QLatin1Char('\n'));
        if (lf >= 0) {
            // A line ends at its line feed and loses the character before it, the carriage return
            // of a CR LF pair. Whatever exceeds 53 characters of such a line is dropped. Without a
            // line feed left, the text is wrapped every 53 characters instead.
            r << t.left(lf).chopped(lf > 0 ? 1 : 0).left(53).trimmed();
            t = t.mid(lf + 1);
        } else {
            r << t.left(53).trimmed();
            t = t.mid(53);
        }
    }
    return r;
}

int dgStundas(double dienas) {
    const double vesels = std::floor(dienas);
    // the hours are the first one or two digits after the point as written
    QString d = core::shortestText(dienas, QLatin1Char('.'));
    const qsizetype p = d.indexOf(QLatin1Char('.'));
    int h = 0;
    if (p >= 0) h = d.mid(p + 1, 2).toInt();
    return int(vesels) * 24 + h;
}

} // namespace

IericesDarbs BuvetDigi(const PrecuSaraksts& s, const SvaruOpcijas& o, const Komentars& k,
                       const IrFails& irFails) {
    // The sm25 list starts with its heading line, so that file has content even when no goods
    // follow.
    std::vector<QByteArray> uzsvari, sm25{"SCALE;99;99;99;99;99;;"}, u300, u300g, u300s, ls580;
    std::array<std::vector<QByteArray>, 12> pa;
    for (const PrecuRinda& r : s.rindas) {
        const QString art = s.teksts(r, QStringLiteral("ARTIKULS"));
        // Longer articles are cut by position: "12345678" gives "5678" here and "345678" for plu6.
        // An article within the limit is used whole.
        const QString plu4 = art.size() <= 4 ? art : art.mid(4, 4);
        const QString plu6 = art.size() <= 6 ? art : art.mid(2, 6);
        const QByteArray vards1257 = Teksts1257(s.teksts(r, QStringLiteral("GNOS")));
        const QByteArray vards = o.rim ? vards1257 : ParkodetDigiTekstu(vards1257);
        const QByteArray grupa = Teksts1257(s.teksts(r, QStringLiteral("GRUP_KODS")).trimmed());
        const QByteArray cena = Teksts1257(Cena00(r.PardCena.value_or(0)));
        const QByteArray tara = Teksts1257(IsakaisSkaitlis(s.skaitlis(r, QStringLiteral("BRUTOSVARS"))));
        const double derd = s.skaitlis(r, QStringLiteral("DERDIENAS"));
        const int dienas = VeselsPusUzPara(derd) + (o.plus1Diena ? 1 : 0);
        const int termins = o.laiksStundas ? dgStundas(derd) : dienas;
        const bool gab = s.teksts(r, QStringLiteral("GABALPRECE")) == QLatin1String("T");
        bool ok = false;
        const int uzl = s.teksts(r, QStringLiteral("DIGI_UZLIME")).trimmed().toInt(&ok);
        // Label choices 2 to 4 become 18 to 20; blank, unreadable and other values give 17.
        const int uzlime = ok && uzl >= 2 && uzl <= 4 ? 16 + uzl : 17;

        // Fields left unset stay empty but still get their semicolon, so every later field keeps
        // its column.
        std::vector<QByteArray> l(20);
        l[0] = "WART";
        l[1] = Teksts1257(plu4);
        l[3] = grupa;
        l[4] = dgQ(vards);
        l[5] = cena;
        l[7] = gab ? "1" : "";
        l[8] = tara;
        l[9] = QByteArray::number(dienas);
        l[10] = "3";
        l[11] = dgQ(vards + '^');
        for (int i : {13, 15, 17, 19})
            l[size_t(i)] = dgQ("^");
        uzsvari.push_back(dgRinda(l));

        std::vector<QByteArray> m(20);
        m[0] = "WART";
        m[1] = Teksts1257(art.left(4));
        m[3] = grupa;
        m[4] = dgQ(Teksts1257(s.teksts(r, QStringLiteral("GNOS")).left(24)));
        m[5] = cena;
        m[7] = gab ? "1" : "";
        m[8] = tara;
        m[9] = QByteArray::number(dienas);
        sm25.push_back(dgRinda(m));

        // Re-coded names are turned back into text one character per byte, so that the splits at
        // 30 and 28 characters work on them; b below restores the same bytes.
        const QString gnos = o.rim ? s.teksts(r, QStringLiteral("GNOS")) : core::fromCp1257Total(vards);
        QString rest30, rest28;
        const QString pirma30 = DalitTekstu(gnos, 30, rest30), pirma28 = DalitTekstu(gnos, 28, rest28);
        const QStringList kom = dgKomentars(k(art));
        // the re-coded bytes go to the file as they are
        const auto b = [&](const QString& t) { return o.rim ? Teksts1257(t) : core::toCp1257Total(t); };

        std::vector<QByteArray> u(48);
        u[0] = "WART";
        u[1] = Teksts1257(plu6);
        u[3] = grupa;
        u[4] = dgQ(b(pirma30));
        u[5] = cena;
        u[7] = gab ? "1" : "";
        u[8] = tara;
        u[9] = QByteArray::number(termins);
        u[10] = "6";
        u[11] = dgQ(b(rest30));
        u[20] = QByteArray::number(termins - 1);
        u[22] = QByteArray::number(uzlime);
        u[25] = "2";
        for (int i = 0; i < 22; ++i)
            u[size_t(26 + i)] = dgQ(Teksts1257(kom[i]));
        const QByteArray rinda300 = dgRinda(u);
        // The same line goes to the common file, to the piece or weight file, and to the file of
        // each scale listed in SVARUNR.
        u300.push_back(rinda300);
        (gab ? u300g : u300s).push_back(rinda300);
        const QString svaruNr = s.teksts(r, QStringLiteral("SVARUNR"));
        for (int n = 1; n <= 12; ++n)
            if (IrSvarosSaraksta(svaruNr, n)) pa[size_t(n - 1)].push_back(rinda300);

        std::vector<QByteArray> x(48);
        x[0] = "WART";
        x[1] = Teksts1257(plu6);
        x[3] = grupa;
        x[4] = "\"\"";
        x[5] = cena;
        x[7] = gab ? "1" : "0";
        x[9] = QByteArray::number(termins);
        x[11] = dgQ(b(pirma28));
        x[13] = dgQ(b(rest28));
        x[20] = QByteArray::number(termins);
        x[21] = "2";
        x[22] = QByteArray::number(uzlime);
        for (int i = 0; i < 22; ++i)
            x[size_t(26 + i)] = dgQ(Teksts1257(kom[i]));
        ls580.push_back(dgRinda(x));
    }
    IericesDarbs d;
    d.fails(QStringLiteral("UZSV_LS580.TXT"), IericesRindas(ls580));
    d.fails(QStringLiteral("UZSV_300.TXT"), IericesRindas(u300));
    d.fails(QStringLiteral("UZSV_300_G.TXT"), IericesRindas(u300g));
    d.fails(QStringLiteral("UZSV_300_S.TXT"), IericesRindas(u300s));
    d.fails(QStringLiteral("UZSVARI.TXT"), IericesRindas(uzsvari));
    d.fails(QStringLiteral("sm_25.TXT"), IericesRindas(sm25));
    for (int n = 1; n <= 12; ++n)
        d.fails(QStringLiteral("UZSV_300_%1.TXT").arg(n), IericesRindas(pa[size_t(n - 1)]));
    // A batch file in the device folder replaces the separate commands, and the ticked scales then
    // play no part in the commands.
    if (irFails(QStringLiteral("SENDDIGI.bat"))) {
        d.komanda(QStringLiteral("SENDDIGI.bat"));
    } else {
        for (int n = 1; n <= 12; ++n)
            if (o.svari[size_t(n - 1)]) {
                // The goods file is converted first and sent second, once per ticked scale. Scale
                // 3 gets sm03f25.dat, its number padded to two digits.
                d.komanda(QStringLiteral("trsm90.exe"),
                          {QStringLiteral("uzsvari.txt"),
                           QStringLiteral("sm%1f25.dat").arg(n, 2, 10, QLatin1Char('0'))});
                d.komanda(QStringLiteral("clientw"), {QStringLiteral("f25.dat"), QString::number(n)});
            }
    }
    if (irFails(QStringLiteral("sm_25.bat"))) d.komanda(QStringLiteral("sm_25.bat"));
    return d;
}
