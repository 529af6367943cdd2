/*
 * These tests feed small hand-made goods lists to the builders of the scale exports (DIGI, TEC,
 * Bizerba, Rongta, CAS) and compare the bytes they return. A builder hands back one job object:
 * file contents paired with names, looked up here through Fails, and the commands to start
 * afterwards. Rows pair column values with a price that stands outside the columns. The decimal
 * separator is shared state that the DIGI and TEC builders read while building, so it has to be
 * set before the call, and the fixture puts the point back after a test.
 */
#include "exchange/devices/SvaruEksporti.h"
#include "platform/core/CodePage.h"
#include "platform/core/NumberFormat.h"
#include "tests/exchange/devices/IericuTestaSaraksts.h"

#include <gtest/gtest.h>

namespace {

// Literals in the source are UTF-8, while most expected files hold one byte per letter in code
// page 1257. Going through here also keeps widths countable in bytes.
QByteArray scp(const char* utf8) {
    return core::toCp1257(QString::fromUtf8(utf8));
}

class SvaruFaili : public ::testing::Test {
protected:
    // The TEC test ends with the comma still set, and a failed ASSERT leaves a test early. Without
    // this reset the next test would get its prices with a comma.
    void TearDown() override { core::setDecimalSeparator(QLatin1Char('.')); }
};

// Inner quotes are not doubled, which is what the TEC file is expected to hold for a name with
// quotes in it.
QByteArray q(const QByteArray& b) {
    return '"' + b + '"';
}

} // namespace

TEST_F(SvaruFaili, DigiFilesLayoutsAndCommands) {
    // The DIGI table also has one byte per letter but differs from 1257: here ā is 90 and ķ is 99.
    EXPECT_EQ(ParkodetDigiTekstu(scp("Žāvēta ķīmija")), QByteArray::fromHex("8E90769274612099946D696A61"));
    // A number must match as a whole entry closed by its comma. A plain search for "1," would also
    // hit the end of "11,", which the next check rules out.
    EXPECT_TRUE(IrSvarosSaraksta("1,11,", 1));
    EXPECT_FALSE(IrSvarosSaraksta("11,", 1));
    EXPECT_FALSE(IrSvarosSaraksta("3", 3)); // a number without its comma is not on the list

    // The first row is weighed and the second counted (GABALPRECE F and T). Blanks around the
    // group and label codes, and a label that is no number, are there on purpose.
    const PrecuSaraksts s = TestaSaraksts(
        {"ARTIKULS", "GNOS", "GRUP_KODS", "BRUTOSVARS", "DERDIENAS", "GABALPRECE", "SVARUNR", "DIGI_UZLIME"},
        {{{"2300123", "Žāvēta ķīmija", " 7 ", 0.015, 5.0, "F", "11,", " 3 "}, 2.5},
         {{"1234", "Gabals ar ļoti garu nosaukumu kas neiet", "", 0.0, 2.05, "T", "1,", "x"}, 1.0}});
    SvaruOpcijas o;
    o.plus1Diena = true;
    o.laiksStundas = true;
    // The ticks count from zero: index 0 is scale 1 and index 11 is scale 12, as sm01f25.dat and
    // sm12f25.dat show in the commands below.
    o.svari[0] = o.svari[11] = true;
    const QByteArray vards = QByteArray::fromHex("8E90769274612099946D696A61");
    std::vector<QString> komentari;
    const Komentars k = [&](const QString& a) {
        komentari.push_back(a);
        return a == QLatin1String("2300123") ? QStringLiteral("AAA\r\nBBB") : QString();
    };
    // The last argument answers whether a file of that name is present. Saying yes to sm_25.bat
    // alone adds that batch as the last command.
    const IericesDarbs d =
        BuvetDigi(s, o, k, [](const QString& f) { return f == QLatin1String("sm_25.bat"); });
    ASSERT_EQ(d.faili.size(), 18u);
    const QList<QByteArray> uzsvari = Fails(d, "UZSVARI.TXT").split('\n');
    // 2300123 loses its 23 and then the leading zeros, leaving 123. Five days plus the extra one
    // give 6.
    EXPECT_EQ(uzsvari[0], "WART;123;;7;" + q(vards) + ";2.50;;;0.015;6;3;" + q(vards + '^') +
                              ";;\"^\";;\"^\";;\"^\";;\"^\";\r");
    // counted goods: 1 in field 8; a name that fits has no rest; days by the rounding of 2.05 plus one
    EXPECT_EQ(uzsvari[1].left(23), "WART;1234;;;\"Gabals ar ");
    // This file differs from UZSVARI.TXT in three ways: the article is 2300, names stay in code
    // page 1257, and the long name is cut at 24 characters even in the middle of a word.
    EXPECT_EQ(Fails(d, "sm_25.TXT"), QByteArray("SCALE;99;99;99;99;99;;\r\n") + "WART;2300;;7;" +
                                         q(scp("Žāvēta ķīmija")) + ";2.50;;;0.015;6;;;;;;;;;;;\r\n" +
                                         "WART;1234;;;" + q(scp("Gabals ar ļoti garu nosa")) +
                                         ";1.00;;1;0;3;;;;;;;;;;;\r\n");
    QByteArray koment = "\"AAA\";\"BBB\";";
    // The comment's two lines take the first two fields and 20 empty ones follow, so the row keeps
    // 22 comment fields.
    for (int i = 0; i < 20; ++i)
        koment += "\"\";";
    // hours: 5 days are 120 hours, field 21 one less; label 3 gives 19
    const QByteArray l300 =
        "WART;00123;;7;" + q(vards) + ";2.50;;;0.015;120;6;\"\";;;;;;;;;119;;19;;;2;" + koment;
    EXPECT_EQ(Fails(d, "UZSV_300.TXT").split('\n')[0], l300 + '\r');
    // _S takes the weighed row and _G the counted one, so both files hold a single line here.
    EXPECT_EQ(Fails(d, "UZSV_300_S.TXT"), l300 + "\r\n");
    EXPECT_EQ(Fails(d, "UZSV_300_G.TXT").count('\n'), 1);
    // The same goods in another order of fields: the name moves to field 12, the tare is left out,
    // and field 21 holds the full 120 hours, not 119.
    const QByteArray ls580 =
        "WART;00123;;7;\"\";2.50;;0;;120;;" + q(vards) + ";;\"\";;;;;;;120;2;19;;;;" + koment;
    EXPECT_EQ(Fails(d, "UZSV_LS580.TXT").split('\n')[0], ls580 + '\r');
    // the second row: 2.05 means 2 days and 5 hours; the name split at its last blank before 30
    const QList<QByteArray> l2 = Fails(d, "UZSV_300.TXT").split('\n')[1].split(';');
    // 2 * 24 + 5 = 53. The extra day of plus1Diena is not added in hours, just as the first row
    // stays at 120.
    EXPECT_EQ(l2[9], "53");
    // The blank after "nosaukumu" is the 30th character and does not count as a cut point, so the
    // split falls back to the blank at the 20th.
    EXPECT_EQ(l2[4], q(scp("Gabals ar ") + QByteArray("\x9A") + "oti garu"));
    EXPECT_EQ(l2[11], "\"nosaukumu kas neiet\"");
    // The label "x" is not a number and gives 17, where label 3 gave 19.
    EXPECT_EQ(l2[22], "17");
    // scale 11 gets the row of "11,", scale 1 only the one of "1,"
    EXPECT_EQ(Fails(d, "UZSV_300_11.TXT"), l300 + "\r\n");
    EXPECT_EQ(Fails(d, "UZSV_300_1.TXT").count('\n'), 1);
    EXPECT_FALSE(Fails(d, "UZSV_300_1.TXT").contains("00123"));
    EXPECT_TRUE(Fails(d, "UZSV_300_5.TXT").isEmpty());
    std::vector<std::pair<QString, QStringList>> komandas;
    for (const IericesKomanda& c : d.komandas)
        komandas.emplace_back(c.programma, c.argumenti);
    // The order is part of the check: a scale's file is prepared by trsm90.exe before clientw
    // sends it, one scale after the other.
    const std::vector<std::pair<QString, QStringList>> gaidits{{"trsm90.exe", {"uzsvari.txt", "sm01f25.dat"}},
                                                               {"clientw", {"f25.dat", "1"}},
                                                               {"trsm90.exe", {"uzsvari.txt", "sm12f25.dat"}},
                                                               {"clientw", {"f25.dat", "12"}},
                                                               {"sm_25.bat", {}}};
    EXPECT_EQ(komandas, gaidits);
    // with the vendor's own batch the ticks are not read
    const IericesDarbs b = BuvetDigi(s, o, k, [](const QString&) { return true; });
    ASSERT_EQ(b.komandas.size(), 2u);
    EXPECT_EQ(b.komandas[0].programma, QStringLiteral("SENDDIGI.bat"));
    // the regional separator reaches the price and the tare
    core::setDecimalSeparator(QLatin1Char(','));
    EXPECT_EQ(Fails(BuvetDigi(s, o, k, [](const QString&) { return false; }), "UZSVARI.TXT").split('\n')[0],
              "WART;123;;7;" + q(vards) + ";2,50;;;0,015;6;3;" + q(vards + '^') +
                  ";;\"^\";;\"^\";;\"^\";;\"^\";\r");
    core::setDecimalSeparator(QLatin1Char('.'));
    // RIM: the name unchanged
    o.rim = true;
    EXPECT_TRUE(Fails(BuvetDigi(s, o, k, [](const QString&) { return false; }), "UZSVARI.TXT")
                    .contains(q(scp("Žāvēta ķīmija"))));
}

TEST_F(SvaruFaili, TecLinesAndPerScaleFiles) {
    // SVARUNR is read digit by digit here, without commas: "135" means scales 1, 3 and 5, and "12"
    // means scales 1 and 2, not scale 12.
    const PrecuSaraksts s =
        TestaSaraksts({"ARTIKULS", "GNOS", "GRUP_KODS", "DERDIENAS", "GABALPRECE", "SVARUNR"},
                      {{{"123456", "Siers \"Ķ\"", " 3 ", 4.5, "T", "135"}, 2.5},
                       {{"2300123", "Desa", "", 5.5, "F", "12"}, 1.239}});
    SvaruOpcijas o;
    core::setDecimalSeparator(QLatin1Char(','));
    const IericesDarbs d = BuvetTec(s, o);
    const QByteArray galva = "SCALE;99;99;99;99;99;;\r\n";
    // Halves round to the even number: 4.5 days give 4 and 5.5 in the next row give 6. Prices drop
    // trailing zeros, so 2.5 is "2,5", and 1.239 rounds to "1,24".
    const QByteArray r1 = "WART;123456;;3;" + q(scp("Siers \"Ķ\"")) + ";2,5;;1;;4;;;;;;;;;;;\r\n";
    const QByteArray r2 = "WART;123;;;\"Desa\";1,24;;;;6;;;;;;;;;;;\r\n";
    EXPECT_EQ(Fails(d, "UZSVARI.TXT"), galva + r1 + r2);
    EXPECT_EQ(Fails(d, "UZSVARI1.TXT"), galva + r1 + r2);
    EXPECT_EQ(Fails(d, "UZSVARI2.TXT"), galva + r2);
    EXPECT_EQ(Fails(d, "UZSVARI3.TXT"), galva + r1);
    // A scale that no row names still gets its file, with the header line alone.
    EXPECT_EQ(Fails(d, "UZSVARI4.TXT"), galva);
    EXPECT_EQ(Fails(d, "UZSVARI5.TXT"), galva + r1);
    EXPECT_EQ(d.komandas.at(0).programma, QStringLiteral("s_tc_sv.bat"));
    o.plus1Diena = true;
    // The extra day is added before rounding: 4.5 + 1 = 5.5 gives 6. Rounding first would give 5.
    EXPECT_TRUE(Fails(BuvetTec(s, o), "UZSVARI.TXT").contains(";2,5;;1;;6;"));
}

TEST_F(SvaruFaili, BizerbaBothEncodings) {
    const PrecuSaraksts s =
        TestaSaraksts({"ARTIKULS", "GNOS", "GRUP_KODS", "DERDIENAS", "GABALPRECE"},
                      {{{"4711", "Gaļa ā", "05", 7.0, "T"}, 1.99}, {{"X1", "Zivs", "", 0.0, "F"}, 2.0}});
    SvaruOpcijas o;
    o.plus1Diena = true;
    const Komentars k = [](const QString& a) {
        return a == QLatin1String("4711") ? QStringLiteral("AAA\r\nBBB\r\nCCC")
                                          : QString(600, QLatin1Char('z'));
    };
    const IericesDarbs u = BuvetBizerba(s, o, k);
    // Prices are in cents and a number article gets comment number 1000000 + 4711. "X1" is no
    // number and leaves that field empty. An empty group becomes 27, and a shelf life of 0 stays 0
    // although plus1Diena is set.
    EXPECT_EQ(Fails(u, "PLST.txt"), QByteArray("\xEF\xBB\xBF") +
                                        QString::fromUtf8("4711|05|Gaļa ā|199|8|1|1004711\r\n").toUtf8() +
                                        "X1|27|Zivs|200|0|2|\r\n");
    const QByteArray z255(255, 'z');
    // Line breaks inside a comment are dropped. A long one is cut into pieces of 255 joined by
    // "@0A": 600 = 255 + 255 + 90.
    EXPECT_EQ(Fails(u, "ATST.txt"), QByteArray("\xEF\xBB\xBF") + "1004711|AAABBBCCC\r\n|" + z255 + "@0A" +
                                        z255 + "@0A" + QByteArray(90, 'z') + "\r\n");
    EXPECT_EQ(Fails(u, "command.run"), QByteArray("SENDPLU_C.BAT\r\n"));
    EXPECT_EQ(u.komandas.at(0).programma, QStringLiteral("SendPlu.bat"));
    o.bizerbaKodejums = 1;
    // the scale's own table, no mark: ļ F1, ā EB, in names and comments alike
    const Komentars lv = [](const QString& a) {
        return a == QLatin1String("4711") ? QStringLiteral("Gaļa\r\nā") : QString();
    };
    const IericesDarbs b = BuvetBizerba(s, o, lv);
    // The literal is split after \xF1 because the following "a" is a hex digit and would be read
    // as part of the escape.
    EXPECT_EQ(Fails(b, "PLST.txt"), QByteArray("4711|05|Ga\xF1"
                                               "a \xEB|199|8|1|1004711\r\nX1|27|Zivs|200|0|2|\r\n"));
    EXPECT_EQ(Fails(b, "ATST.txt"), QByteArray("1004711|Ga\xF1"
                                               "a\xEB\r\n|\r\n"));
    EXPECT_EQ(Fails(b, "command.run"), QByteArray("SENDPLU_C.BAT\r\n"));
}

TEST_F(SvaruFaili, RongtaTableAndMessages) {
    const PrecuSaraksts s =
        TestaSaraksts({"ARTIKULS", "GNOS", "DERDIENAS"},
                      {{{"17", "Siers", 3.0}, 4.2}, {{"224", "Maize", 2.5}, 1.0}, {{"X", "Desa", 0.0}, 0.5}});
    SvaruOpcijas o;
    const Komentars k = [](const QString& a) {
        return a == QLatin1String("17")  ? QStringLiteral("abc")
               : a == QLatin1String("X") ? QString(400, QLatin1Char('y'))
                                         : QString();
    };
    const IericesDarbs d = BuvetRongta(s, o, k);
    const QList<QByteArray> plu = Fails(d, "rtPLU_EN.TXP").split('\n');
    // The 14th column is the number of the goods' message. Messages are counted over rows that
    // have a comment: Siers gets 1, Maize has none and gets 0, Desa gets 2.
    EXPECT_EQ(
        plu[0],
        "17\tSiers\t17\t17\t07\t420\t4\t23\t 0.000\t3\t0\t 0.000\t0\t1\t0\t0\t0\t0\t0\t\t0\t0\t0\t0.0\r");
    EXPECT_EQ(
        plu[1],
        "\tMaize\t224\t224\t07\t100\t4\t23\t 0.000\t2\t0\t 0.000\t0\t0\t0\t0\t0\t0\t0\t\t0\t0\t0\t0.0\r");
    EXPECT_TRUE(plu[2].startsWith("\tDesa\tX\tX\t07\t50\t"));
    EXPECT_EQ(plu[2].split('\t')[13], "2");
    EXPECT_EQ(Fails(d, "rtPLU_EN.TXU"), Fails(d, "rtPLU_EN.TXP"));
    const QList<QByteArray> msg = Fails(d, "rtPLU_EN.MSG").split('\n');
    // A message takes 8 lines, the last one ending in " ----", and short texts are filled up with
    // empty lines. 400 characters are 7 lines of 56 and a rest of 8, which shares the closing
    // line.
    ASSERT_EQ(msg.size(), 17); // 16 lines and the end
    EXPECT_EQ(msg[0], "abc\r");
    for (int i = 1; i < 7; ++i)
        EXPECT_EQ(msg[i], "\r");
    EXPECT_EQ(msg[7], " ----\r");
    EXPECT_EQ(msg[8], QByteArray(56, 'y') + '\r');
    EXPECT_EQ(msg[15], QByteArray(8, 'y') + " ----\r");
    EXPECT_TRUE(d.komandas.empty());
}

TEST_F(SvaruFaili, CasFixedWidthFilesAndScaleNumbers) {
    // The second row strains the fixed widths: 12345.67 is 1234567 in cents, a digit more than the
    // six places "   199" takes, and it is written whole, pushing the later columns right.
    const PrecuSaraksts s =
        TestaSaraksts({"ARTIKULS", "ARTIKULS6", "GNOS", "GRUP_KODS", "DERDIENAS", "SVARUNR"},
                      {{{"2301234000000", "ABCDEFG", "Āboli", "", 10.0, " 2 "}, 1.99},
                       {{"12", "", "x", "7", 0.0, "a/b"}, 12345.67}});
    SvaruOpcijas o;
    o.plus1Diena = true;
    o.prefikss = QString();
    QStringList zurnals;
    const IericesDarbs d = BuvetCas(s, o, [&](const QString& n) { zurnals << n; });
    // Some CAS layouts have their own byte for Ā, others keep code page 1257. It is one byte in
    // both, so the 56 wide padding holds.
    const QByteArray vards = scp("Āboli").leftJustified(56, ' '), namec = QByteArray("\xB5") + vards.mid(1);
    EXPECT_EQ(Fails(d, "UZSVARI.TXT").split('\n')[0], "1234   19922123400 11   0" + namec + '\r');
    EXPECT_EQ(Fails(d, "UZSVARI.PL2").split('\n')[0],
              "2340 " + namec.left(28) + ' ' + namec.mid(28) + "    199  11    0    123 22   1\r");
    EXPECT_EQ(Fails(d, "UZSVARI.PL3").split('\n')[0], "1234   19922123400 11   0   " + namec + '\r');
    EXPECT_EQ(Fails(d, "UZSVARI.PL4").split('\n')[0], "1234   19922  1234 11   0   " + namec + '\r');
    const QByteArray pl5 = "1234   199221234   11   0   " + namec;
    EXPECT_EQ(Fails(d, "UZSVARI.PL5").split('\n')[0], pl5 + '\r');
    // ARTIKULS6 is cut to four characters here, and the name keeps its 1257 bytes.
    EXPECT_EQ(Fails(d, "PLU6.PLU").split('\n')[0], "ABCD   199    22  1234 11   0   0V" +
                                                       QByteArray(11, ' ') + '0' + QByteArray(18, ' ') +
                                                       vards + '\r');
    EXPECT_EQ(Fails(d, "UZSVARI.PL6").split('\n')[0], "   1   19923230123 11 0 1" + vards + '\r');
    // a short article and a wide price; the group code is the row's own
    EXPECT_EQ(Fails(d, "UZSVARI.TXT").split('\n')[1].left(22), "121234567712  " + QByteArray("  1   0x"));
    // The blanks around " 2 " are trimmed before it goes into the file name. The content follows
    // the PL5 layout, not that of the common PL4 file.
    EXPECT_EQ(Fails(d, "UZSVARI2.PL4"), pl5 + "\r\n");
    // "a/b" would put a path separator into a file name, so it is reported through the callback
    // and gets no file, while its row stays in the common files.
    EXPECT_EQ(zurnals, QStringList{"a/b"});
    for (const auto& [n, b] : d.faili)
        EXPECT_FALSE(n.contains(QLatin1Char('/'))) << n.toStdString();
    // Seven common files and the one for scale 2.
    EXPECT_EQ(d.faili.size(), 8u);
    EXPECT_EQ(d.komandas.at(0).programma, QStringLiteral("send_cas.bat"));
}
