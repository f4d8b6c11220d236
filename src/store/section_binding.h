// Binding of typed fact tables to the tables of a fact-file section, by the fields of their rows.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "store/bases.h"
#include "store/fact_file.h"
#include "store/fact_table.h"
#include "store/line_reader.h"

namespace qorm::store {

// The fields of each row type in table order, as member pointers; the argument types of a
// section table follow from them.
template <class Row>
struct Fields;

#define QORM_FIELDS(Row, ...)                                  \
  template <>                                                  \
  struct Fields<Row> {                                         \
    static constexpr auto list = std::make_tuple(__VA_ARGS__); \
  }

QORM_FIELDS(facts::Str, &facts::Str::value);
QORM_FIELDS(facts::StrList, &facts::StrList::items);
QORM_FIELDS(facts::rule, &facts::rule::no, &facts::rule::conclusion, &facts::rule::conditions,
            &facts::rule::semaphore, &facts::rule::cf);
QORM_FIELDS(facts::fact, &facts::fact::name, &facts::fact::cf);
QORM_FIELDS(facts::disjunctive_rule, &facts::disjunctive_rule::conclusion);
QORM_FIELDS(facts::model_b, &facts::model_b::no, &facts::model_b::go_ahead, &facts::model_b::result,
            &facts::model_b::arg1, &facts::model_b::op, &facts::model_b::arg2,
            &facts::model_b::semaphore, &facts::model_b::cf);
QORM_FIELDS(facts::model_e, &facts::model_e::no, &facts::model_e::go_ahead, &facts::model_e::result,
            &facts::model_e::op, &facts::model_e::args, &facts::model_e::semaphore,
            &facts::model_e::cf);
QORM_FIELDS(facts::model_lin, &facts::model_lin::no, &facts::model_lin::go_ahead,
            &facts::model_lin::result, &facts::model_lin::coefficients,
            &facts::model_lin::variables, &facts::model_lin::semaphore, &facts::model_lin::cf);
QORM_FIELDS(facts::model_poly, &facts::model_poly::no, &facts::model_poly::go_ahead,
            &facts::model_poly::result, &facts::model_poly::variable,
            &facts::model_poly::coefficients, &facts::model_poly::powers,
            &facts::model_poly::semaphore, &facts::model_poly::cf);
QORM_FIELDS(facts::m_fact, &facts::m_fact::name, &facts::m_fact::cf);
QORM_FIELDS(facts::argument_known, &facts::argument_known::name, &facts::argument_known::value);
QORM_FIELDS(facts::exclusive_models, &facts::exclusive_models::conditions);
QORM_FIELDS(facts::constraint, &facts::constraint::no, &facts::constraint::conditions);
QORM_FIELDS(facts::attachment, &facts::attachment::no, &facts::attachment::file);

#undef QORM_FIELDS

// The argument type of a field type.
template <class T>
constexpr ArgType arg_type_of() {
  if constexpr (std::is_same_v<T, std::string>) return ArgType::String;
  if constexpr (std::is_same_v<T, int>) return ArgType::Integer;
  if constexpr (std::is_same_v<T, double>) return ArgType::Real;
  if constexpr (std::is_same_v<T, facts::Strings>) return ArgType::StringList;
  if constexpr (std::is_same_v<T, facts::Ints>) return ArgType::IntegerList;
}

// One table of a section: its declaration, how a line of it is read into the table and how its
// facts are handed out for saving.
struct Binding {
  TableDecl decl;
  std::function<bool(LineReader&)> read;
  std::function<void(const std::function<void(std::vector<Value>&&)>&)> each;
};

namespace detail {

template <class Row>
std::vector<ArgType> arg_types() {
  return std::apply(
      [](auto... member) {
        return std::vector<ArgType>{
            arg_type_of<std::remove_cvref_t<decltype(std::declval<Row&>().*member)>>()...};
      },
      Fields<Row>::list);
}

// Reads the arguments of a line into the fields of `row`, in their order.
template <class Row>
bool read_fields(LineReader& in, Row& row) {
  return std::apply([&](auto... member) { return (in.read(row.*member) && ...); },
                    Fields<Row>::list);
}

template <class Row>
std::vector<Value> values_of(const Row& row) {
  return std::apply([&](auto... member) { return std::vector<Value>{Value(row.*member)...}; },
                    Fields<Row>::list);
}

}  // namespace detail

// A section table whose facts go to the end of `table`, a fact table of rows of one shape, plain
// or indexed; the table must outlive the binding.
template <template <class...> class Table, class Row, class... Key>
Binding bind(std::string name, Table<Row, Key...>& table) {
  return Binding{TableDecl{std::move(name), detail::arg_types<Row>()},
                 [&table](LineReader& in) {
                   Row row;
                   if (!detail::read_fields(in, row)) return false;
                   table.add(std::move(row));
                   return true;
                 },
                 [&table](const std::function<void(std::vector<Value> &&)>& out) {
                   table.walk([&](const Row& row) { out(detail::values_of(row)); });
                 }};
}

// A section table of remark or set-aside lines: read with the shape of `Row`, then dropped,
// because nothing ever reads them.
template <class Row>
Binding accept_only(std::string name) {
  return Binding{TableDecl{std::move(name), detail::arg_types<Row>()},
                 [](LineReader& in) {
                   Row row;
                   return detail::read_fields(in, row);
                 },
                 [](const std::function<void(std::vector<Value> &&)>&) {}};
}

// The section made of `tables` in their order.
Section make_section(std::vector<Binding> tables);

}  // namespace qorm::store
