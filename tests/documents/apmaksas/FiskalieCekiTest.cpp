/*
 * Tests the path from a payment to a fiscal receipt. SagatavotCeku turns a payment and a receipt
 * kind into a CekaFails with the driver folder, the command lines and a refusal text; IzsistCeku
 * then writes the lines to s3010.txt in that folder and starts the driver. The fixture prepares
 * the client, payment kind, department and payment, and the tests alter one of these and prepare
 * again. Missing rights arrive as a TiesibuAtteikums exception, while other refusals come back as
 * text that is empty on success.
 */
#include "documents/apmaksas/FiskalieCeki.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/output/KasesFaili.h"
#include "platform/core/CodePage.h"
#include "platform/registry/RegKey.h"
#include "tests/documents/apmaksas/ApmaksuVide.h"
#include "tests/testlib/CitsLietotajs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class FiskalieCeki : public ApmaksuVide {
protected:
    void SetUp() override {
        ApmaksuVide::SetUp();
        reg::setFile(regMape.filePath("reg.ini"));
        // Komandas relies on the shape of these values: the double quotes, the spaces around the
        // registration number, and a name and address longer than 16 characters.
        izpildit(
            "UPDATE N_KLIENT SET GNOS = :G, REGNR = ' 40003123456 ', ADRESE = 'Rīga, Brīvības iela 1' WHERE "
            "ISN = :K",
            {{"G", QString("SIA \"Ābols\" un bumbieris")}, {"K", pircejs}});
        izpildit("UPDATE O_APMKONTI SET BANKAKASECITS = 1 WHERE ISN = :V", {{"V", veids}});
        izpildit("UPDATE N_DEPART SET KASE_DIR = :D WHERE ISN = :N", {{"D", draiveris.path()}, {"N", nod}});
        commit();
        a.nodala = nod;
        a.klients = pircejs;
        a.veids = veids;
        a.summa = -20;
        // The receipt amount is summa plus parpalikums, so -20 and -5 print as -25.00.
        a.parpalikums = -5;
        // The surrounding spaces are trimmed before printing, which gives Nr.B-17.
        a.dok = " B-17 ";
        a.datums = QDate(2025, 3, 1);
        a.puse = 2;
    }
    void TearDown() override {
        // The registry path is replaced here because regMape, which holds reg.ini, is deleted
        // later, when the fixture itself is destroyed.
        reg::setFile({});
        ApmaksuVide::TearDown();
    }
    // GoogleTest builds a new fixture for every test, so neither the registry file nor files left
    // in the driver folder carry over to the next one.
    QTemporaryDir regMape, draiveris;
    Apmaksa a;
};

// The commands of each kind: the client block, the item line, the date and the payment line.
TEST_F(FiskalieCeki, Komandas) {
    // Name and address are cut into pieces of 16 characters, and a shorter last piece is padded on
    // the left: "ela 1" has 5 characters and gets 11 spaces. Quotes become spaces, since a quote
    // would end the text="..." argument early. The registration number is trimmed but not padded.
    const QStringList klients{"comment: text=\"SIA  Ābols  un b\"", "comment: text=\"        umbieris\"",
                              "comment: text=\"40003123456\"", "comment: text=\"Rīga, Brīvības i\"",
                              "comment: text=\"           ela 1\""};
    // Amounts are right-aligned to 10 characters, so -25.00 gets four leading spaces.
    // AtgrDrosibasNaudaChd is the one kind here that turns the sign, giving 25.00 with five. The
    // four deposit kinds have no date line.
    const struct {
        CekaVeids veids;
        QStringList beigas;
    } gadijumi[] = {
        {CekaVeids::Pardosana,
         {"sale: deptnr=7; qnty=1; price=    -25.00; name=\"Nr.B-17\"", "comment: text=\"Dat.01.03.2025\"",
          "payment: media=cash; amount=    -25.00"}},
        {CekaVeids::Storno,
         {"RETURN: deptnr=7; qnty=1; price=    -25.00; name=\"Nr.B-17\"", "comment: text=\"Dat.01.03.2025\"",
          "payment: media=cash; amount=    -25.00"}},
        {CekaVeids::DrosibasNaudaOptima,
         {"SALE: DEPTNR=10; AMOUNT=    -25.00; NAME = \"DROŠĪBAS NAUDA\"",
          "payment: media=cash; amount=    -25.00"}},
        {CekaVeids::AtgrDrosibasNaudaOptima,
         {"RETURN: DEPTNR=11; AMOUNT=    -25.00; NAME = \"ATGR.DROŠĪBAS NAUDA\"",
          "payment: media=cash; amount=    -25.00"}},
        {CekaVeids::DrosibasNaudaChd,
         {"SALE: DEPTNR=8; AMOUNT=    -25.00; NAME = \"DROŠĪBAS NAUDA\"",
          "payment: media=cash; amount=    -25.00"}},
        {CekaVeids::AtgrDrosibasNaudaChd,
         {"RETURN: DEPTNR=8; AMOUNT=     25.00; NAME = \"ATGR.DROŠĪBAS NAUDA\"",
          "payment: media=cash; amount=     25.00"}},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(int(g.veids));
        const CekaFails f = SagatavotCeku(c(), d.LietotajaDati(), a, g.veids);
        EXPECT_TRUE(f.atteikums.isEmpty());
        EXPECT_EQ(f.mape, draiveris.path());
        // The comparison covers order as well as content: the client block has to come before the
        // item line.
        EXPECT_EQ(f.rindas, klients + g.beigas);
    }
    // Without a registration number no client block; the tender follows the payment kind.
    izpildit("UPDATE N_KLIENT SET REGNR = NULL WHERE ISN = :K", {{"K", pircejs}});
    // The first pair is spelled out so that the element type can be deduced for the braced ones
    // after it. The tender number is not simply the stored value: 5 gives TENDER4, and the
    // fixture's 1 gives cash.
    for (const auto& [tips, media] : {std::pair{0, "CARD"}, {2, "TENDER2"}, {5, "TENDER4"}}) {
        izpildit("UPDATE O_APMKONTI SET BANKAKASECITS = :T WHERE ISN = :V", {{"T", tips}, {"V", veids}});
        const CekaFails f = SagatavotCeku(c(), d.LietotajaDati(), a, CekaVeids::DrosibasNaudaChd);
        // Two lines remain, the item and the payment, because name and address disappear together
        // with the registration number.
        ASSERT_EQ(f.rindas.size(), 2);
        EXPECT_EQ(f.rindas[1], QString("payment: media=%1; amount=    -25.00").arg(media));
    }
}

// The folder: the department's, else the settings path's folder, else a refusal; a sum under a cent.
TEST_F(FiskalieCeki, MapeUnAtteikumi) {
    // With parpalikums at 0 the total is 0.004, which is 0.00 in cents and is refused. The -0.01
    // below passes, so the test is on the size of the amount and not on its sign.
    a.summa = 0.004;
    a.parpalikums = 0;
    EXPECT_EQ(SagatavotCeku(c(), d.LietotajaDati(), a, CekaVeids::Pardosana).atteikums,
              "Ar 0 summu čeku izsist nevar !!!");
    a.summa = -0.01;
    EXPECT_TRUE(SagatavotCeku(c(), d.LietotajaDati(), a, CekaVeids::Pardosana).atteikums.isEmpty());
    // With the department's folder gone and no settings path filled in yet, neither source gives a
    // folder.
    izpildit("UPDATE N_DEPART SET KASE_DIR = NULL");
    EXPECT_EQ(SagatavotCeku(c(), d.LietotajaDati(), a, CekaVeids::Pardosana).atteikums,
              "Nav iestādīts OMRON 2810S/CHD3010 COM1 draiveru katalogs (sistēmas iestādīšanā vai pie "
              "nodaļas) !!!");
    // The setting names the batch file itself, so the file name is cut off at the last backslash
    // to get the folder.
    izpildit("UPDATE N_ISI SET OMRON2810COM1PATH = 'C:\\OMRON\\COM1\\3010s.bat'");
    EXPECT_EQ(SagatavotCeku(c(), d.LietotajaDati(), a, CekaVeids::Pardosana).mape, "C:\\OMRON\\COM1");
}

// A stand-in driver in the folder copies the command file it finds there: the bytes it saw.
TEST_F(FiskalieCeki, Draiveris) {
    QFile skripts(draiveris.filePath("draiveris.sh"));
    ASSERT_TRUE(skripts.open(QIODevice::WriteOnly));
    // Both names are relative, so the copy succeeds only if the driver is started with its own
    // folder as the working directory.
    skripts.write("#!/bin/sh\ncp s3010.txt redzeja.txt\n");
    skripts.close();
    skripts.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The default name has to be read before the next line replaces it.
    EXPECT_EQ(KasesDraiveris(), "3010s.bat");
    IestatitKasesDraiveri("draiveris.sh");
    for (CekaVeids v : {CekaVeids::Pardosana, CekaVeids::AtgrDrosibasNaudaChd}) {
        const CekaFails f = SagatavotCeku(c(), d.LietotajaDati(), a, v);
        ASSERT_TRUE(IzsistCeku(d.LietotajaDati(), f).isEmpty());
        QFile redzeja(draiveris.filePath("redzeja.txt"));
        // The copy must already exist when IzsistCeku returns, so the call has to wait for the
        // driver to finish.
        ASSERT_TRUE(redzeja.open(QIODevice::ReadOnly));
        const QByteArray b = redzeja.readAll();
        EXPECT_EQ(b, KasesFailaBaiti(f.rindas));
        EXPECT_TRUE(b.endsWith("\r\n"));
        EXPECT_TRUE(b.contains(core::toCp1257(u"Ābols")));
        // Without the removal, the second pass could read the copy left by the first and pass even
        // if the driver had not run.
        redzeja.remove();
    }
    CekaFails nav = SagatavotCeku(c(), d.LietotajaDati(), a, CekaVeids::Pardosana);
    // A folder that does not exist gives a returned message, not an exception.
    nav.mape = draiveris.filePath("nav/tadas");
    EXPECT_FALSE(IzsistCeku(d.LietotajaDati(), nav).isEmpty());
}

// A user who may not make payments gets no receipt: neither its commands nor its file, and the
// driver folder stays empty. On a payment the firm made to a supplier the register would record a
// sale: the sale and the deposits taken are refused with the reason, the returns are written.
TEST_F(FiskalieCeki, RefusedForAViewerAndForASaleOnASuppliersPayment) {
    Lietotajs skatitajs =
        testlib::citsLietotajs(d.LietotajaDati(), QStringLiteral("SKATITAJS"), QStringLiteral("12_TTFT"));
    // Prepared under the permitted user, so that the refusal below comes from the rights check in
    // IzsistCeku itself and not from the one in SagatavotCeku.
    const CekaFails gatavs = SagatavotCeku(c(), d.LietotajaDati(), a, CekaVeids::Pardosana);
    EXPECT_THROW(SagatavotCeku(c(), skatitajs, a, CekaVeids::Pardosana), TiesibuAtteikums);
    try {
        IzsistCeku(skatitajs, gatavs);
        ADD_FAILURE() << "the receipt was written for a user who may not add payments";
    } catch (const TiesibuAtteikums& e) {
        EXPECT_EQ(e.message(), "Jums nav tiesību veidot apmaksas !!!");
    }
    EXPECT_EQ(QDir(draiveris.path()).entryList(QDir::Files), QStringList());

    // No file of this name is in the folder, so s3010.txt alone shows whether a receipt was
    // written.
    IestatitKasesDraiveri("nav-draivera.sh");
    a.puse = 1;
    const struct {
        CekaVeids veids;
        bool atteikts;
    } gadijumi[] = {{CekaVeids::Pardosana, true},
                    {CekaVeids::DrosibasNaudaOptima, true},
                    {CekaVeids::DrosibasNaudaChd, true},
                    {CekaVeids::Storno, false},
                    {CekaVeids::AtgrDrosibasNaudaOptima, false},
                    {CekaVeids::AtgrDrosibasNaudaChd, false}};
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(int(g.veids));
        // A command file left by the previous returned kind would otherwise satisfy the existence
        // check for the next one.
        QFile::remove(draiveris.filePath("s3010.txt"));
        const CekaFails f = SagatavotCeku(c(), d.LietotajaDati(), a, g.veids);
        EXPECT_EQ(f.atteikums.contains("apmaksa piegādātājam"), g.atteikts) << f.atteikums.toStdString();
        EXPECT_EQ(f.rindas.isEmpty(), g.atteikts);
        // A refusal found during preparation is passed through unchanged, and nothing is written
        // for it.
        EXPECT_EQ(IzsistCeku(d.LietotajaDati(), f), f.atteikums);
        EXPECT_EQ(QFile::exists(draiveris.filePath("s3010.txt")), !g.atteikts);
    }
}
