#include "documents/izrakstisana/operacijas/IzrakstSablons.h"
#include "common/data/Epasts.h"
#include "common/data/MainFormDati.h"
#include "common/output/Dizainers.h"
#include "common/output/Excelexport.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "platform/proc/Zip.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Messages.h"
#include "tests/documents/izrakstisana/IzrakstOperacijuVide.h"
#include "tests/testlib/DocxVeidne.h"
#include <QAction>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Keeps each mail with whether its attachments were there when it was handed over.
struct IzsPasts : IServisaEpasts {
    QStringList vestules;
    int SendEMail(const QString& p1, const QString& teksts, const QString& adresati, const QString& p2,
                  const QString& tema) override {
        // Joined as address|subject|text|first file|second file. A file gives 1 if it exists at
        // this moment and 0 if not; "-" means that no second file was passed.
        vestules << QStringList{adresati, tema, teksts, QString::number(QFile::exists(p1)),
                                p2.isEmpty() ? QStringLiteral("-") : QString::number(QFile::exists(p2))}
                        .join(u'|');
        return 1;
    }
};

// The file opener is replaced by a plain function that cannot hold state, so the paths go into
// this shared list. A test has to clear it before use.
QStringList& izsAtvertie() {
    static QStringList l;
    return l;
}
bool izsAtvert(const QString& cels) {
    izsAtvertie() << cels;
    return true;
}

class IzrakstSablonsTests : public IzrakstOperacijuVide {
protected:
    void SetUp() override {
        IzrakstOperacijuVide::SetUp();
        // The language code is in lower case on purpose: the recipient test relies on it not
        // matching "EE".
        izpildit("UPDATE N_KLIENT SET SUBSCRIBE_MAIL = 'alfa@example.com', VALODA = 'ee' WHERE ISN = 401");
        izpildit(
            "UPDATE N_ISI2 SET MAIL_IZR_LV = 'Sveiki <KLIENTS>! Rēķins <NUMURS> no <DATUMS>.', MAIL_IZR_EE = "
            "'Tere'");
        commit();
        // The working directory belongs to the whole process, so the old one is kept here and
        // restored in TearDown.
        bija = QDir::currentPath();
        QDir::setCurrent(dir.file(QString()));
        DokumentuIzvade::AtskaisuKatalogs = dir.file(QStringLiteral("atskaites")); // as at sign-in
        QDir().mkpath(DokumentuIzvade::AtskaisuKatalogs);
        IestatitServisaEpastu(&pasts);
        ui::setMessages(&zinas);
    }
    // The installed mail and message objects are members of this fixture, so the global pointers
    // are cleared before the members are destroyed.
    void TearDown() override {
        ui::setMessages(nullptr);
        IestatitServisaEpastu(nullptr);
        QDir::setCurrent(bija);
        DokumentuIzvade::AtskaisuKatalogs.clear();
        IzrakstOperacijuVide::TearDown();
    }
    // The designer stand-in: writes the PDF it is given (its second argument) unless told not to.
    void dizainers(bool rakstitPdf) {
        // Opening for writing empties the file, so a second call replaces the script of the first.
        QFile f(KorvelaFails());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
        // The script strips the leading -" and the closing quote from its second argument and
        // writes to the path that remains: -"/tmp/a.pdf" becomes /tmp/a.pdf. Without this part it
        // ends without creating a file.
        if (rakstitPdf)
            f.write(
                "p=$(printf '%s' \"$2\" | sed 's/^-\"//; s/\"$//')\n[ -n \"$p\" ] && printf PDF > \"$p\"\n");
        f.close();
        // The script can be started as a program only with the execute permission.
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Creates an empty file and returns its path; this is enough where only the presence of the
    // template matters.
    QString fails(const QString& vards) {
        QFile f(dir.file(vards));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return f.fileName();
    }
    std::unique_ptr<TIzrakstisana> logs() {
        auto r = std::make_unique<TIzrakstisana>(nullptr, d);
        r->show();
        r->MakeO_PAVADZSQL(pav, true);
        return r;
    }
    QString bija;
    IzsPasts pasts;
    ui::ScriptedMessages zinas;
};

TEST_F(IzrakstSablonsTests, TemplateRowsCarryThePurchaseFields) {
    // Sorted by line key, so row 0 is the GAB line and row 3 the PAK line in the checks below.
    UzlimjuVaicajums v = PlauktuZimjuDati(
        c(), d.LietotajaDati(), 3, db::Condition().add(QStringLiteral("O_PAVOUT.ISN"), db::Op::Equal, {pav}),
        {QStringLiteral("O_PRCOUT.ISN")});
    const FWordDati d = IzrSablonaDati(c(), this->d, v);
    ASSERT_EQ(d.rindas.size(), 5);
    const int cena = d.Lauks(QStringLiteral("IepCena")), summa = d.Lauks(QStringLiteral("IepSumma")),
              pelna = d.Lauks(QStringLiteral("BrutoPelna")), proc = d.Lauks(QStringLiteral("UzcenojProc")),
              bez = d.Lauks(QStringLiteral("SUMBEZPVNARATL"));
    // Stops here if the column is missing, before its index is used on a row.
    ASSERT_GE(cena, 0);
    // GAB: 10 sold at 2, bought at 1
    EXPECT_DOUBLE_EQ(d.rindas[0][cena].toDouble(), 1);
    EXPECT_DOUBLE_EQ(d.rindas[0][summa].toDouble(), 10);
    // Profit is the net sum less the purchase sum of 10 * 1, and markup is that profit as a
    // percentage of the purchase sum. For a net sum of 20 this gives 10 and 100 percent.
    EXPECT_DOUBLE_EQ(d.rindas[0][pelna].toDouble(), d.rindas[0][bez].toDouble() - 10);
    EXPECT_DOUBLE_EQ(d.rindas[0][proc].toDouble(), (d.rindas[0][bez].toDouble() - 10) / 10 * 100);
    // PAK, a service never received: no purchase sum, no markup
    EXPECT_DOUBLE_EQ(d.rindas[3][summa].toDouble(), 0);
    // With a purchase sum of 0 the markup would divide by zero, so the field is left without a
    // value.
    EXPECT_FALSE(d.rindas[3][proc].isValid());
}

TEST_F(IzrakstSablonsTests, RecipientAndMailText) {
    IzrRekinaSanemejs s = IzrRekinaAdresats(c(), pav);
    EXPECT_EQ(s.adrese, "alfa@example.com");
    // lower-case "ee" is no Estonian: the Latvian text
    EXPECT_EQ(IzrRekinaVestule(c(), pav, s.valoda), "Sveiki Alfa! Rēķins L1 no 02.05.2024.");
    EXPECT_EQ(IzrRekinaVestule(c(), pav, QStringLiteral("EE")), "Tere");
    // Once the waybill names a branch of the client, the branch's E_MAIL2 replaces the client's
    // own address; E_MAIL3 is not used.
    const int strv =
        ievietot("INSERT INTO N_KL_STRV (ISKLIENT, GNOS, E_MAIL2, E_MAIL3) VALUES (401, 'Filiāle', "
                 "'fil@example.com', 'x@example.com')");
    izpildit("UPDATE O_PAVOUT SET ISKLSTRV = :S WHERE ISN = :P", {{"S", strv}, {"P", pav}});
    EXPECT_EQ(IzrRekinaAdresats(c(), pav).adrese, "fil@example.com");
}

TEST_F(IzrakstSablonsTests, LayoutMailedOnlyWithItsPdf) {
    dizainers(true);
    const QString qr2 = fails(QStringLiteral("rekins.qr2"));
    auto r = logs();
    r->Darbiba(QStringLiteral("SablRekinuAriE_mail"))->setChecked(true);
    ui::ScriptedFiles faili;
    faili.answers = {qr2};
    zinas.answers = {ui::Yes};
    IzrDrukatNoSablona(*r);
    ASSERT_EQ(pasts.vestules.size(), 1) << zinas.shown.join(u'|').toStdString();
    // The 1 shows that the PDF already existed when the mail was handed over, and the dash that
    // there was no second attachment.
    EXPECT_EQ(pasts.vestules[0],
              "alfa@example.com|Rēķins no " + d.ISIORGNOS + "|Sveiki Alfa! Rēķins L1 no 02.05.2024.|1|-");
    EXPECT_TRUE(QFile::exists(dir.file(QStringLiteral("atskaites/Rekins_L1.pdf"))));

    // a designer that writes no PDF: a message and no mail
    QFile::remove(dir.file(QStringLiteral("atskaites/Rekins_L1.pdf")));
    dizainers(false);
    faili.answers = {qr2};
    zinas.answers = {ui::Yes};
    zinas.clear();
    IzrDrukatNoSablona(*r);
    // Still the one mail from the first run.
    EXPECT_EQ(pasts.vestules.size(), 1);
    ASSERT_EQ(zinas.shown.size(), 2);
    EXPECT_TRUE(zinas.shown[1].contains(QStringLiteral("Rekins_L1.pdf"))) << zinas.shown[1].toStdString();
}

TEST_F(IzrakstSablonsTests, WordTemplateFilledFromTheWaybill) {
    const QString docx = dir.file(QStringLiteral("rekins.docx"));
    // The placeholders stand in the XML with escaped angle brackets, so the filling has to find
    // them in that form.
    testlib::makeDocx(docx,
                      QStringLiteral("<w:p><w:r><w:t>Nr &lt;NR_PAVADZ&gt; &lt;KLIENTS&gt;</w:t></w:r></w:p>"),
                      QString(), QString());
    auto r = logs();
    // with both mail options a word template asks for no second template and mails nothing
    r->Darbiba(QStringLiteral("SablRekinuAriE_mail"))->setChecked(true);
    r->Darbiba(QStringLiteral("SablRekinuE_mailNo2"))->setChecked(true);
    // Replaces the opening of the finished document, so the test gets its path and no outside
    // program starts.
    TFWord::AtvertFailu = &izsAtvert;
    izsAtvertie().clear();
    ui::ScriptedFiles faili;
    faili.answers = {docx};
    IzrDrukatNoSablona(*r);
    // One file question, for the template itself, although the option for a second mail template
    // is on.
    EXPECT_EQ(faili.asked.size(), 1u);
    EXPECT_TRUE(pasts.vestules.isEmpty());
    ASSERT_EQ(izsAtvertie().size(), 1) << zinas.shown.join(u'|').toStdString();
    QByteArray xml;
    ASSERT_TRUE(proc::zipReadEntry(izsAtvertie()[0], QStringLiteral("word/document.xml"), xml));
    // the template's part with its placeholders filled and nothing else changed
    QByteArray sablons;
    ASSERT_TRUE(proc::zipReadEntry(docx, QStringLiteral("word/document.xml"), sablons));
    // The expected XML is made from the template by replacing this one element, so a change
    // anywhere else in the part fails the comparison. The filled text also gains the attribute
    // that preserves spaces.
    sablons.replace("<w:t>Nr &lt;NR_PAVADZ&gt; &lt;KLIENTS&gt;</w:t>",
                    "<w:t xml:space=\"preserve\">Nr L1 Alfa</w:t>");
    EXPECT_EQ(xml.trimmed(), sablons.trimmed());

    // a template that is not there
    faili.answers = {dir.file(QStringLiteral("nav.docx"))};
    zinas.clear();
    IzrDrukatNoSablona(*r);
    EXPECT_EQ(zinas.shown, QStringList{"DOC vai QR2 Fails nav atrodams !!!"});
}

} // namespace
