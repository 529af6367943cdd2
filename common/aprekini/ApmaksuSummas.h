#pragma once

namespace db {
class DataSet;
}

// The paid and unpaid parts of a register's documents, each with and without VAT.
struct ApmaksuSummas {
    double ApmBezPVN = 0, ApmPVN = 0, ApmArPVN = 0, NeapmBezPVN = 0, NeapmPVN = 0, NeapmArPVN = 0;
};
// Walks every row of a document list (KOPSUMMA, BEZPVNSUMMA, APMAKS_SUM) without moving it; documents
// with total 0 are skipped, the VAT of each part is in the document's own proportion, and an
// overpaid document gives a negative unpaid part.
ApmaksuSummas SaskaititApmaksuSummas(const db::DataSet& saraksts);
