#include "platform/ui/Messages.h"
#include "service/arhivesana/ArhivesanaDati.h"
#include "service/arhivesana/DatuAttirisanaForm.h"
#include "tests/app/klerks/KlerkaFixture.h"

#include <QLabel>
#include <functional>

namespace {

// Hands every box to the kit's script, first telling `redzot` what the box says.
struct ZinasRedzot : ui::IMessages {
    ui::IMessages& iepriekseja = ui::msg();
    std::function<void(const QString&)> redzot;
    explicit ZinasRedzot(std::function<void(const QString&)> f) : redzot(std::move(f)) {
        ui::setMessages(this);
    }
    ~ZinasRedzot() override { ui::setMessages(&iepriekseja); }
    void show(const QString& text, const QString& title, ui::Icon icon) override {
        redzot(text);
        iepriekseja.show(text, title, icon);
    }
    ui::Btn ask(const QString& text, const QString& title, int buttons, ui::Btn deflt,
                ui::Icon icon) override {
        return iepriekseja.ask(text, title, buttons, deflt, icon);
    }
};

} // namespace

// A reduction stopped midway leaves its red note; the clerk runs it again to its end, and the note is
// gone by the time the window says the run is done, not only after that box is closed.
TEST_F(KlerkaDiena, TheUnfinishedReductionsNoteGoesWhenItsRerunEnds) {
    if (StandartaGbak().isEmpty()) GTEST_SKIP() << "the server's backup tool is not installed";
    DokumentuIzvade::AtskaisuKatalogs = tmp.path() + QLatin1Char('/');
    auto* w =
        Atvert<TDatuAttirisana>({QStringLiteral("Serviss"), QStringLiteral("Datu kopēšana ar attīrīšanu")});
    ASSERT_TRUE(w);
    testlib::Window k = klerks.on(w);
    k.tick(QStringLiteral("chkDzestDatus"), true);
    klerks.chooseFile(tmp.file(QStringLiteral("ARH_PIEZIME.FDB")));
    k.press(QStringLiteral("btGetKopijasFails"));
    w->dtDatums->setDate(QDate(2026, 1, 1));
    klerks.answer(ui::Yes);
    klerks.cancelJobAfter(1);
    k.press(QStringLiteral("btProcess"));
    ASSERT_TRUE(w->lbNepabeigts->isVisible());

    QStringList redzeta; // the note as each box found it
    ZinasRedzot zinas([&](const QString& teksts) {
        redzeta << teksts + QStringLiteral(" / ") +
                       (w->lbNepabeigts->isVisible() ? w->lbNepabeigts->text() : QString());
    });
    klerks.answer(ui::Yes);
    klerks.answer(ui::Yes); // the copy is there: no new one is made
    k.press(QStringLiteral("btProcess"));
    ASSERT_FALSE(redzeta.isEmpty());
    EXPECT_EQ(redzeta.last(), QStringLiteral("Process pabeigts / "))
        << redzeta.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(w->lbNepabeigts->isVisible());
}
