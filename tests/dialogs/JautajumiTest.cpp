/*
 * Drives the question dialogs as a user would and checks what each showing leaves behind. Answers
 * queued in modal run inside Izvele against the open dialog: they click or type, then return its
 * result. The tests then read the dialog's flags and fields, the certificate table or the registry
 * file. The dialogs from the Radit functions are shown more than once, so state left from an
 * earlier showing matters as much as the new answer.
 */
#include "dialogs/JautajumuLogi.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Modal.h"
#include "tests/testlib/VisasTiesibas.h"
#include "tests/testlib/ZovadeDb.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class JautajumiTest : public ::testing::Test {
protected:
    testlib::ZovadeDb db;
    QWidget ipasnieks;
    ui::ScriptedModal modal;
};

// The close box leaves what a fresh showing set: the report runs, the copies are printed.
TEST_F(JautajumiTest, AizvertsArKrustinu) {
    TGetDatNoLidz* p = RaditGetDatNoLidz(&ipasnieks);
    p->Nedrukat = true;
    // No answer is queued, so this showing ends like the close box; the true set beforehand has to
    // be gone afterwards.
    p->Izvele();
    EXPECT_FALSE(p->Nedrukat);
    modal.answers.push_back([](QDialog& d) {
        static_cast<TGetDatNoLidz&>(d).btNedrukat->click();
        return d.result();
    });
    p->Izvele();
    EXPECT_TRUE(p->Nedrukat);

    TArtikulaIzvele* a = RaditArtikulaIzvele(&ipasnieks);
    EXPECT_EQ(a->Numurs(), 1);
    a->cmbNumurs->setCurrentText(QStringLiteral("4"));
    EXPECT_EQ(a->Numurs(), 4);
}

TEST_F(JautajumiTest, PZSkaitsPaliekRegistra) {
    const QString bija = reg::file();
    QTemporaryDir dir;
    // The count is kept in the registry, so it is sent to a temporary file here and the former
    // file is put back at the end.
    reg::setFile(dir.filePath(QStringLiteral("reg.ini")));
    {
        TGetPZSkaits s;
        EXPECT_EQ(s.shLabelCount->text(), QStringLiteral("1"));
        // No button is clicked. By the end of this block the 3 must be stored, because the second
        // object can only get it from the registry.
        s.shLabelCount->setText(QStringLiteral("3"));
    }
    TGetPZSkaits s;
    EXPECT_EQ(s.shLabelCount->text(), QStringLiteral("3"));
    reg::setFile(bija);
}

TEST_F(JautajumiTest, SertifikatiBezTuksamRindam) {
    TIMEIIevads* m =
        RaditIMEIIevads(&ipasnieks, db.conn(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")});
    // Only the growth over this starting count is checked, so rows already in the table do no
    // harm.
    const int bija = db::scalar<int>(db.conn(), QStringLiteral("SELECT COUNT(*) FROM N_SERTIF"));
    modal.answers.push_back([](QDialog& d) {
        auto& f = static_cast<TIMEIIevads&>(d);
        // Of these lines the empty ones are skipped, leaving 111, 222 and 111: three entries, but
        // only two new rows, since both 111 entries share one certificate.
        f.SarakstsMemo->setPlainText(QStringLiteral("111\n\n222\n111\n"));
        f.btSave->click();
        return f.result();
    });
    m->Izvele();
    ASSERT_EQ(m->Sertifikati.size(), 3u);
    EXPECT_EQ(m->Sertifikati[0], m->Sertifikati[2]);
    EXPECT_NE(m->Sertifikati[0], m->Sertifikati[1]);
    EXPECT_EQ(db::scalar<int>(db.conn(), QStringLiteral("SELECT COUNT(*) FROM N_SERTIF")), bija + 2);
    EXPECT_EQ(m->SarakstsMemo->toPlainText().split(QLatin1Char('\n')).size(), 3);
}

TEST_F(JautajumiTest, ParcenosanasPogas) {
    {
        db::SaveScope save(db.conn());
        // Akcija is inserted twice so that the combo's count of 2 proves repeated kinds are listed
        // once.
        for (const char* v : {"Akcija", "Atlaide", "Akcija"}) {
            db::Query q(db.conn(), QStringLiteral("INSERT INTO O_PARCPV (AKCIJAS_VEIDS) VALUES (:V)"));
            q.setParam(u"V", QString::fromLatin1(v));
            q.exec();
        }
        save.commit();
    }
    TParcenJautajums* p = RaditParcenJautajums(&ipasnieks, db.conn());
    for (size_t i = 0; i < p->Pogas.size(); ++i) {
        modal.answers.push_back([i](QDialog& d) {
            static_cast<TParcenJautajums&>(d).Pogas[i]->click();
            return d.result();
        });
        p->Izvele();
        const bool karogi[] = {p->Parcenot,           p->ParcenotVisas,        p->NeparcenotNevienu,
                               p->ParcenotTikaiSanem, p->ParcenotTikaiNodCenu, p->ParrekinatKlasif};
        // Button 2 sets no flag, so the later buttons sit one place behind: buttons 0 and 1 go
        // with flags 0 and 1, button 3 with flag 2. The other flags must be false, which also
        // shows that the previous round's answer was cleared.
        for (size_t k = 0; k < 6; ++k)
            EXPECT_EQ(karogi[k], i != 2 && k == (i < 2 ? i : i - 1)) << "button " << i << " flag " << k;
    }
    EXPECT_EQ(p->cmbParcenVeids->count(), 2);
}
