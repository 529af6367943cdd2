#include "dialogs/DatumaIzveleForm.h"
#include <QDateEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

QDate pirmaisNo(const QDate& sodien) {
    TDatumaIzvele::Sodiena() = sodien;
    TDatumaIzvele* d = GetDatumaIzvele(nullptr);
    const QDate no = d->DatumsNo->date(), lidz = d->DatumsLidz->date();
    EXPECT_EQ(lidz, no.addMonths(1));
    delete d;
    return no;
}

TEST(DatumaIzvele, PirmaUnNakamasRadisanas) {
    EXPECT_EQ(pirmaisNo(QDate(2025, 3, 15)), QDate(2025, 3, 1));
    TDatumaIzvele::Sodiena() = QDate(2025, 12, 31);
    TDatumaIzvele* d = GetDatumaIzvele(nullptr);
    EXPECT_EQ(d->DatumsNo->date(), QDate(2025, 12, 1));
    EXPECT_EQ(d->DatumsLidz->date(), QDate(2026, 1, 1));
    // the dates chosen stay for the next showing, whether closed by OK or by the window
    d->show();
    d->DatumsNo->setDate(QDate(2025, 1, 5));
    d->DatumsLidz->setDate(QDate(2025, 1, 10));
    d->reject();
    EXPECT_EQ(GetDatumaIzvele(nullptr), d);
    d->show();
    EXPECT_EQ(d->DatumsNo->date(), QDate(2025, 1, 5));
    EXPECT_EQ(d->DatumsLidz->date(), QDate(2025, 1, 10));
    d->btOK->click();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    delete d;
    TDatumaIzvele::Sodiena() = QDate();
}

} // namespace
