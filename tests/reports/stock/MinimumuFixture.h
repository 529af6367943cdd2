/*
 * Set-up and small helpers shared by the tests of stock reports: they build conditions, change
 * minimums in the database and turn printed or exported results into values easy to compare.
 * Exports go to the test's own directory, where the workbook reader looks for them.
 */
#pragma once
#include "tests/reports/stock/KrajumuFixture.h"

#include "common/output/Excelexport.h"
#include "platform/db/Condition.h"
#include "platform/office/SheetReader.h"
#include "platform/report/Render.h"

// The stock fixture with the helpers of the minimum, reserve and passive goods reports: department
// choices, card and department minimums, texts of a rendered element and the rows of a workbook.
class MinimumuTests : public KrajumuTests {
protected:
    void SetUp() override {
        KrajumuTests::SetUp();
        DokumentuIzvade::AtskaisuKatalogs = dir.path();
    }
    void TearDown() override { DokumentuIzvade::AtskaisuKatalogs.clear(); }

    // An empty list gives an empty condition even when reversed, so it restricts nothing.
    static db::Condition nodalas(const QList<qint64>& n, bool apgriezts = false) {
        std::vector<db::Value> k;
        for (qint64 x : n)
            k.emplace_back(x);
        if (k.empty()) return {};
        return db::Condition().add(QStringLiteral("ISNODALA"), apgriezts ? db::Op::NotIn : db::Op::In, k);
    }
    // Two blank values give "|", while no value at all gives an empty string.
    static QString teksts(const rep::Document& d, const char* el) {
        return textsOf(d, QString::fromLatin1(el)).join('|');
    }
    // A failed read is reported but does not stop the test; the caller then gets no rows. Only the
    // first sheet is returned.
    QVector<QVector<QVariant>> lapa(const char* fails) {
        QVector<office::SheetTable> lapas;
        EXPECT_TRUE(office::SheetReader::read(dir.file(QString::fromLatin1(fails)), lapas));
        return lapas.isEmpty() ? QVector<QVector<QVariant>>{} : lapas[0].rows;
    }
    void kartesMinimums(qint64 prece, double m) {
        saglabat(QStringLiteral("UPDATE N_KLPREC SET MINIMUMS = %1 WHERE ISN = %2").arg(m).arg(prece));
    }
    void minimums(qint64 prece, qint64 nod, double m) {
        saglabat(QStringLiteral("INSERT INTO O_MINIMUMI (ISPRECE, ISNODALA, DAUDZUMS) VALUES (%1, %2, %3)")
                     .arg(prece)
                     .arg(nod)
                     .arg(m));
    }
    // A fixed time for a report's clock, so that printed times do not change between runs.
    static QDateTime pulkstenis() { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); }
};
