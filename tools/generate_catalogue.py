#!/usr/bin/env python3
"""Generates the record catalogue from the table declarations in kestrin/schema/catalogue.

Reads every *.tables file (format in kestrin/schema/catalogue/README.md) and writes, into the output
folder: catalogue_data.cpp (one TableDef per table with its column metadata and statement texts),
catalogue_tables.h (their declarations) and records/<class>.h (one record class per table with
typed properties and dirty flags). Files whose content is unchanged are not rewritten.

  generate_catalogue.py --out DIR FILE...     generate
  generate_catalogue.py --check FILE...       validate only
"""

import argparse
import os
import re
import sys

TYPE_TEXT, TYPE_INTEGER, TYPE_REAL, TYPE_DATE, TYPE_TIME, TYPE_DATETIME, TYPE_FILE, TYPE_THUMB = (
    1, 2, 3, 4, 5, 6, 7, 8)
TYPE_ENUM = {1: "Text", 2: "Integer", 3: "Real", 4: "Date", 5: "Time", 6: "DateTime",
             7: "FileBlob", 8: "ThumbnailBlob"}
ORIGIN_ENUM = {"columns": "Created", "verification": "Verification", "upgrade": "Upgrade",
               "classonly": "ClassOnly"}
CREATION_ENUM = {"verification": "Verification", "upgrade": "Upgrade", "continuity": "Continuity",
                 "never": "Never", "open": "MasterOpen"}

# Classes written by hand (the production row is the Production object itself).
HANDWRITTEN_CLASSES = {"Production", "MasterData"}

CPP_KEYWORDS = {
    "alignas", "alignof", "and", "asm", "auto", "bool", "break", "case", "catch", "char", "class",
    "const", "constexpr", "continue", "default", "delete", "do", "double", "else", "enum",
    "explicit", "export", "extern", "false", "float", "for", "friend", "goto", "if", "inline",
    "int", "long", "mutable", "namespace", "new", "noexcept", "not", "nullptr", "operator", "or",
    "private", "protected", "public", "register", "return", "short", "signed", "sizeof", "static",
    "struct", "switch", "template", "this", "throw", "true", "try", "typedef", "typeid",
    "typename", "union", "unsigned", "using", "virtual", "void", "volatile", "while", "xor",
    "signals", "slots", "emit", "foreach",
}
# Names the record base classes use themselves.
RESERVED_PROPERTIES = {"production", "masterData", "owner", "key", "save", "isDirty", "userCount",
                       "tableDef", "database", "create"}


class CatalogueError(Exception):
    pass


class Column:
    def __init__(self, name, decl_type, marks, origin, step, where):
        self.name = name
        self.decl_type = decl_type
        self.origin = origin
        self.step = step
        self.number = -1
        self.key = False
        self.autoincrement = False
        self.nullable = False
        self.default = None
        self.kind_mark = None
        self.unshared = False
        self.initial = None
        for mark in marks:
            if mark == "key":
                self.key = True
            elif mark == "autoincrement":
                self.autoincrement = True
            elif mark == "null":
                self.nullable = True
            elif mark == "unshared":
                self.unshared = True
            elif mark.startswith("default="):
                self.default = mark[len("default="):]
            elif mark.startswith("init="):
                self.initial = mark[len("init="):]
            elif mark in ("(date)", "(time)", "(date-time)", "(file)", "(thumbnail)"):
                self.kind_mark = mark
            elif re.fullmatch(r"#\d+", mark):
                self.number = int(mark[1:])
            else:
                raise CatalogueError(f"{where}: unknown mark '{mark}'")
        self.type = self._type_code(where)

    def _type_code(self, where):
        base = self.decl_type.lower()
        if base.startswith("varchar") or base == "text":
            return TYPE_TEXT
        if base == "integer":
            return TYPE_INTEGER
        if base in ("real", "float", "double"):
            return TYPE_REAL
        if base == "datetime":
            return {"(date)": TYPE_DATE, "(time)": TYPE_TIME, "(date-time)": TYPE_DATETIME,
                    None: TYPE_DATETIME}.get(self.kind_mark, TYPE_DATETIME)
        if base == "blob":
            return TYPE_THUMB if self.kind_mark == "(thumbnail)" else TYPE_FILE
        raise CatalogueError(f"{where}: unknown type '{self.decl_type}'")

    def declaration(self):
        base = self.decl_type.lower()
        if self.key:
            return self.decl_type + " PRIMARY KEY" + (" AUTOINCREMENT" if self.autoincrement else "")
        if self.nullable:
            return self.decl_type + (f" DEFAULT {self.default}" if self.default is not None else "")
        if self.default is not None:
            return f"{self.decl_type} NOT NULL DEFAULT {self.default}"
        if base == "blob":
            return self.decl_type
        if self.type in (TYPE_INTEGER, TYPE_REAL):
            return f"{self.decl_type} NOT NULL DEFAULT 0"
        return f"{self.decl_type} NOT NULL DEFAULT ''"


# Kinds of the per-record fields that are not columns: C++ type and default value. "rowid" and
# "joined" are read by every load, in the statement that reads the row; "opaque" holds a shared
# object of a client that the framework never looks into.
FIELD_KINDS = {"text": ("QString", "QString()"), "integer": ("qint64", "0"),
               "real": ("double", "0.0"), "flag": ("bool", "false"),
               "texts": ("QStringList", "QStringList()"), "date": ("QDate", "QDate()"),
               "rect": ("QRectF", "QRectF()"), "rowid": ("qint64", "0"),
               "joined": ("QString", "QString()"), "opaque": ("std::shared_ptr<void>", "{}")}
LOADED_KINDS = ("rowid", "joined")


class Field:
    def __init__(self, name, kind, where, *rest):
        if kind not in FIELD_KINDS and kind != "records":
            raise CatalogueError(f"{where}: unknown field kind '{kind}' "
                                 f"(one of {', '.join(sorted(FIELD_KINDS))}, records)")
        self.record_class = None
        self.joined_table = self.joined_column = self.joined_on = None
        # A rowid field that only a load sets: an insert leaves it as it was.
        self.load_only = False
        if kind == "rowid" and rest == ("load",):
            self.load_only = True
        elif kind == "records":
            if len(rest) != 1:
                raise CatalogueError(f"{where}: 'NAME records CLASS' names a record class")
            self.record_class = rest[0]
        elif kind == "joined":
            if len(rest) != 3 or rest[1] != "on" or rest[0].count(".") != 1:
                raise CatalogueError(f"{where}: 'NAME joined TABLE.COLUMN on COLUMN'")
            self.joined_table, self.joined_column = rest[0].split(".")
            self.joined_on = rest[2]
        elif rest:
            raise CatalogueError(f"{where}: a field of kind '{kind}' takes nothing more")
        if not re.fullmatch(r"[a-z][A-Za-z0-9]*", name):
            raise CatalogueError(f"{where}: field name '{name}' must start with a lower-case letter")
        self.name = name
        self.kind = kind
        self.where = where

    # The result column that a load reads it from, for a field of the row's table.
    def load_expression(self, table, joined_key):
        if self.kind == "rowid":
            return "rowid"
        return "(SELECT {col} FROM {other} WHERE {other}.{key} = {own}.{on})".format(
            col=self.joined_column, other=self.joined_table, key=joined_key, own=table.name,
            on=self.joined_on)

    # The C++ type and default value.
    def cpp(self):
        if self.kind == "records":
            return f"std::vector<std::shared_ptr<{self.record_class}>>", "{}"
        return FIELD_KINDS[self.kind]


class Table:
    def __init__(self, name, class_name, number, database, options, where):
        self.fields = []
        self.name = name
        self.class_name = "" if class_name == "-" else class_name
        self.number = -1 if number == "-" else int(number)
        self.database = database
        self.creation = "open" if database == "master" else "verification"
        self.creation_step = 0
        self.key_index_after_added = False
        self.after_load = None
        self.columns = []
        self.indexes = []
        self.where = where
        for option in options:
            if option.startswith("created="):
                value = option[len("created="):]
                if value.startswith("upgrade:"):
                    self.creation = "upgrade"
                    self.creation_step = int(value[len("upgrade:"):])
                elif value in CREATION_ENUM:
                    self.creation = value
                else:
                    raise CatalogueError(f"{where}: unknown creation '{value}'")
            elif option == "keyindex=after-added":
                self.key_index_after_added = True
            elif option.startswith("afterload="):
                self.after_load = option[len("afterload="):]
                if not re.fullmatch(r"[a-z][A-Za-z0-9]*", self.after_load):
                    raise CatalogueError(f"{where}: afterload names an operation in lower camel case")
            else:
                raise CatalogueError(f"{where}: unknown table option '{option}'")

    @property
    def class_columns(self):
        return sorted((c for c in self.columns if c.number >= 0), key=lambda c: c.number)

    @property
    def file_columns(self):
        return [c for c in self.columns if c.origin != "classonly"]


def parse(paths):
    tables = []
    for path in paths:
        database = None
        table = None
        group = None
        step = 0
        with open(path, encoding="utf-8") as handle:
            for line_number, raw in enumerate(handle, 1):
                where = f"{os.path.basename(path)}:{line_number}"
                line = re.sub(r"(^|\s)#(?!\d).*$", "", raw).strip()
                if not line:
                    continue
                words = line.split()
                head = words[0]
                if head == "database":
                    if len(words) != 2 or words[1] not in ("production", "master"):
                        raise CatalogueError(f"{where}: 'database production' or 'database master'")
                    database = words[1]
                elif head == "table":
                    if database is None:
                        raise CatalogueError(f"{where}: table before 'database'")
                    if len(words) < 4:
                        raise CatalogueError(f"{where}: table NAME CLASS NUMBER [options]")
                    table = Table(words[1], words[2], words[3], database, words[4:], where)
                    tables.append(table)
                    group = None
                elif head in ("columns", "verification", "classonly", "fields"):
                    group, step = head, 0
                elif head == "upgrade":
                    if len(words) != 2 or not words[1].isdigit():
                        raise CatalogueError(f"{where}: 'upgrade N'")
                    group, step = "upgrade", int(words[1])
                elif head in ("index", "unique"):
                    if table is None:
                        raise CatalogueError(f"{where}: index outside a table")
                    unique = head == "unique"
                    if unique:
                        if len(words) < 2 or words[1] != "index":
                            raise CatalogueError(f"{where}: 'unique index NAME COLUMN...'")
                        words = words[1:]
                    if len(words) < 3:
                        raise CatalogueError(f"{where}: index NAME COLUMN...")
                    name = words[1]
                    on_table = table.name
                    columns = words[2:]
                    index_step = 0
                    if columns[-1].startswith("created="):
                        value = columns[-1][len("created="):]
                        if not re.fullmatch(r"upgrade:[1-9][0-9]*", value):
                            raise CatalogueError(f"{where}: an index is 'created=upgrade:N'")
                        if table.database != "production":
                            raise CatalogueError(
                                f"{where}: only a production index is made by an upgrade step")
                        index_step = int(value[len("upgrade:"):])
                        columns = columns[:-1]
                    if columns and columns[0] == "on":
                        if len(columns) < 3:
                            raise CatalogueError(f"{where}: index NAME on TABLE COLUMN...")
                        on_table, columns = columns[1], columns[2:]
                    if not columns:
                        raise CatalogueError(f"{where}: index NAME COLUMN...")
                    table.indexes.append(
                        (name, on_table, unique, [c.strip(",") for c in columns], index_step))
                else:
                    if table is None or group is None:
                        raise CatalogueError(f"{where}: column outside a table's group")
                    if group == "fields":
                        if len(words) < 2:
                            raise CatalogueError(f"{where}: field NAME KIND [...]")
                        table.fields.append(Field(words[0], words[1], where, *words[2:]))
                        continue
                    if len(words) < 2:
                        raise CatalogueError(f"{where}: NAME TYPE [marks]")
                    marks = words[2:]
                    table.columns.append(Column(words[0], words[1], marks, group, step, where))
    validate(tables)
    validate_loaded_fields(tables)
    assign_identifiers(tables)
    return tables


def validate(tables):
    names = set()
    index_names = set()
    numbers = {}
    classes = set()
    for table in tables:
        where = table.where
        if (table.database, table.name) in names:
            raise CatalogueError(f"{where}: table {table.name} declared twice")
        names.add((table.database, table.name))
        if table.class_name:
            if table.class_name in classes:
                raise CatalogueError(f"{where}: class {table.class_name} declared twice")
            classes.add(table.class_name)
        if table.number >= 0:
            key = (table.database, table.number)
            if key in numbers:
                raise CatalogueError(
                    f"{where}: table number {table.number} used by {numbers[key]} too")
            numbers[key] = table.name
        seen = set()
        for column in table.columns:
            if column.name.lower() in seen:
                raise CatalogueError(f"{where}: column {column.name} of {table.name} twice")
            seen.add(column.name.lower())
        if table.class_name:
            numbered = [c.number for c in table.class_columns]
            if numbered != list(range(len(numbered))):
                raise CatalogueError(
                    f"{where}: {table.name} column numbers {numbered} are not 0..n-1")
            if not numbered:
                raise CatalogueError(f"{where}: {table.name} has no class columns")
            key = table.class_columns[0]
            if key.name != table.class_name + "UUID" and table.class_name not in HANDWRITTEN_CLASSES:
                print(f"warning: {where}: {table.name} key column is {key.name}", file=sys.stderr)
            for column in table.class_columns:
                if column.decl_type.lower() == "datetime" and column.kind_mark is None:
                    print(f"warning: {where}: {table.name}.{column.name} datetime without "
                          f"(date)/(time)/(date-time); taken as date-time", file=sys.stderr)
        for name, on_table, _unique, columns, _step in table.indexes:
            if (table.database, name) in index_names:
                raise CatalogueError(f"{where}: index {name} declared twice")
            index_names.add((table.database, name))
            if on_table == table.name:
                known = {c.name for c in table.file_columns}
                for column in columns:
                    if column not in known:
                        raise CatalogueError(
                            f"{where}: index {name} names unknown column {column}")


def validate_loaded_fields(tables):
    """A joined field names a column of another table of its database, joined on a column of its
    own table; a rowid field stands once."""
    by_name = {(t.database, t.name): t for t in tables}
    for table in tables:
        loaded = [f for f in table.fields if f.kind in LOADED_KINDS]
        if loaded and not table.class_name:
            raise CatalogueError(f"{table.where}: loaded fields need a record class")
        if sum(1 for f in loaded if f.kind == "rowid") > 1:
            raise CatalogueError(f"{table.where}: one rowid field at most")
        for field in loaded:
            if field.kind != "joined":
                continue
            other = by_name.get((table.database, field.joined_table))
            if other is None or not other.class_name:
                raise CatalogueError(f"{field.where}: {field.joined_table} is no record table")
            if field.joined_column not in {c.name for c in other.file_columns}:
                raise CatalogueError(
                    f"{field.where}: {field.joined_table} has no column {field.joined_column}")
            if field.joined_on not in {c.name for c in table.file_columns}:
                raise CatalogueError(f"{field.where}: {table.name} has no column {field.joined_on}")
            field.joined_key = other.class_columns[0].name


def loaded_expressions(table):
    return [f.load_expression(table, getattr(f, "joined_key", None))
            for f in table.fields if f.kind in LOADED_KINDS]


def assign_identifiers(tables):
    """C++ names of the TableDefs: the table name, with "master_" before a master table whose name
    a production table has too (both files have a tblDataChangeLog)."""
    production = {t.name for t in tables if t.database == "production"}
    for table in tables:
        clash = table.database == "master" and table.name in production
        table.ident = ("master_" + table.name) if clash else table.name


def property_name(column_name):
    name = column_name[0].lower() + column_name[1:]
    if name in CPP_KEYWORDS or name in RESERVED_PROPERTIES:
        name += "Value"
    return name


def snake(name):
    s = re.sub(r"([A-Z]+)([A-Z][a-z])", r"\1_\2", name)
    s = re.sub(r"([a-z0-9])([A-Z])", r"\1_\2", s)
    return s.lower()


def cstr(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def slots_of(table):
    counts = {"text": 0, "integer": 0, "real": 0}
    result = {}
    for column in table.class_columns:
        if column.type in (TYPE_TEXT, TYPE_DATE, TYPE_TIME, TYPE_DATETIME):
            kind = "text"
        elif column.type == TYPE_INTEGER:
            kind = "integer"
        elif column.type == TYPE_REAL:
            kind = "real"
        else:
            result[column.name] = (None, -1)
            continue
        result[column.name] = (kind, counts[kind])
        counts[kind] += 1
    return result, counts


def statement_texts(table):
    texts = {}
    file_names = {c.name for c in table.file_columns}
    create_columns = [c for c in table.columns if c.origin == "columns"]
    texts["create"] = "CREATE TABLE IF NOT EXISTS {} ({})".format(
        table.name, ", ".join(f"{c.name} {c.declaration()}" for c in create_columns))
    if not table.class_name:
        for name in ("selectByKey", "selectRow", "selectAll", "selectKeys", "selectKeyByKey",
                     "selectRowsByKeys", "insert", "delete"):
            texts[name] = ""
        return texts
    stored = [c for c in table.class_columns
              if c.type not in (TYPE_FILE, TYPE_THUMB) and c.name in file_names]
    key = table.class_columns[0].name
    names = [c.name for c in stored]
    # Every load reads the loaded fields after the stored columns, in the same statement.
    loaded = loaded_expressions(table)
    texts["selectByKey"] = "SELECT {} FROM {} WHERE {}=?".format(
        ",".join([n for n in names if n != key] + loaded), table.name, key)
    texts["selectRow"] = "SELECT {} FROM {} WHERE {}=?".format(
        ",".join(names + loaded), table.name, key)
    texts["selectAll"] = "SELECT {} FROM {}".format(",".join(names), table.name)
    texts["selectKeys"] = "SELECT {} FROM {}".format(key, table.name)
    texts["selectKeyByKey"] = "SELECT {0} FROM {1} WHERE {0}=?".format(key, table.name)
    texts["selectRowsByKeys"] = (
        "SELECT {} FROM {} WHERE {} IN (SELECT value FROM json_each(?))".format(
            ",".join(names + loaded), table.name, key))
    texts["insert"] = "INSERT INTO {} ({}) VALUES ({})".format(
        table.name, ",".join(names), ",".join("?" * len(names)))
    texts["delete"] = ("UPDATE {} SET DeletedFlag = 1 WHERE {}=?".format(table.name, key)
                       if "DeletedFlag" in file_names else "")
    return texts


def generate_catalogue_data(tables, prefix):
    out = ["// Generated from the record catalogue by tools/generate_catalogue.py: do not edit.",
           "",
           f'#include "{prefix}/catalogue_tables.h"',
           f'#include "{prefix}/records/all.h"',
           '#include "kestrin/core/statement.h"',
           "",
           "namespace kestrin {",
           ""]
    for table in tables:
        loaded = [f for f in table.fields if f.kind in LOADED_KINDS]
        if not loaded or table.class_name in HANDWRITTEN_CLASSES:
            continue
        out.append(f"void {table.class_name}::readLoadedFields(const Statement& statement, "
                   "int firstColumn) {")
        for offset, field in enumerate(loaded):
            read = ("columnInteger" if field.kind == "rowid" else "columnText")
            out.append(f"    m_{field.name} = statement.{read}(firstColumn + {offset});")
        out.append("}")
        out.append("")
    out += ["}  // namespace kestrin",
            "",
            "namespace kestrin::tables {",
            "namespace {"]
    for table in tables:
        ident = table.ident
        out.append(f"constexpr ColumnDef k{ident}FileColumns[] = {{")
        for c in table.file_columns:
            out.append("    {{{}, {}, ColumnType::{}, {}, ColumnOrigin::{}, {}}},".format(
                cstr(c.name), cstr(c.declaration()), TYPE_ENUM[c.type], c.number,
                ORIGIN_ENUM[c.origin], c.step))
        out.append("};")
        slots, _ = slots_of(table)
        if table.class_name:
            out.append(f"constexpr ClassColumn k{ident}ClassColumns[] = {{")
            for c in table.class_columns:
                out.append("    {{{}, {}, ColumnType::{}, {}, {}, {}}},".format(
                    cstr(c.name), cstr(property_name(c.name)), TYPE_ENUM[c.type],
                    slots[c.name][1], "false" if c.origin == "classonly" else "true",
                    "false" if c.unshared else "true"))
            out.append("};")
        if table.indexes:
            out.append(f"constexpr IndexDef k{ident}Indexes[] = {{")
            for name, on_table, unique, columns, step in table.indexes:
                sql = "CREATE {}INDEX IF NOT EXISTS {} ON {} ({})".format(
                    "UNIQUE " if unique else "", name, on_table, ", ".join(columns))
                out.append(f"    {{{cstr(name)}, {cstr(sql)}, {step}}},")
            out.append("};")
        if table.class_name and table.class_name not in HANDWRITTEN_CLASSES:
            out.append(f"std::shared_ptr<Record> create{table.class_name}() "
                       f"{{ return std::make_shared<{table.class_name}>(); }}")
    out.append("}  // namespace")
    out.append("")
    for index, table in enumerate(tables):
        ident = table.ident
        _, counts = slots_of(table)
        texts = statement_texts(table)
        creator = (f"&create{table.class_name}"
                   if table.class_name and table.class_name not in HANDWRITTEN_CLASSES else "nullptr")
        out.append(f"const TableDef {ident}{{")
        out.append(f"    {index}, {cstr(table.name)}, {cstr(table.class_name)}, {table.number},")
        out.append("    DatabaseKind::{}, TableCreation::{}, {}, {},".format(
            "Master" if table.database == "master" else "Production",
            CREATION_ENUM[table.creation], table.creation_step,
            "true" if table.key_index_after_added else "false"))
        out.append(f"    k{ident}FileColumns,")
        out.append(f"    k{ident}ClassColumns," if table.class_name else "    {},")
        out.append(f"    k{ident}Indexes," if table.indexes else "    {},")
        out.append(f"    {counts['text']}, {counts['integer']}, {counts['real']},")
        for name in ("create", "selectByKey", "selectRow", "selectAll", "selectKeys",
                     "selectKeyByKey", "selectRowsByKeys", "insert", "delete"):
            out.append(f"    {cstr(texts[name])},")
        out.append(f"    {creator},")
        out.append("};")
    out.append("")
    out.append("const TableDef* const kAllTables[] = {")
    for table in tables:
        out.append(f"    &{table.ident},")
    out.append("};")
    out.append("")
    out.append("std::span<const TableDef* const> all() { return kAllTables; }")
    out.append("")
    out.append("}  // namespace kestrin::tables")
    return "\n".join(out) + "\n"


def generate_tables_header(tables):
    out = ["// Generated from the record catalogue by tools/generate_catalogue.py: do not edit.",
           "// One TableDef per table of the production and master files, named as the table.",
           "",
           "#pragma once",
           "",
           '#include "kestrin/core/table_def.h"',
           "",
           "#include <span>",
           "",
           "namespace kestrin::tables {",
           ""]
    for table in tables:
        out.append(f"extern const TableDef {table.ident};")
    out.append("")
    out.append("// Every table, in catalogue order (TableDef::catalogueIndex).")
    out.append("std::span<const TableDef* const> all();")
    out.append("")
    out.append("}  // namespace kestrin::tables")
    return "\n".join(out) + "\n"


def generate_record_header(table, prefix):
    base = "MasterRecord" if table.database == "master" else "ProductionRecord"
    base_header = "master_record.h" if table.database == "master" else "production_record.h"
    slots, _ = slots_of(table)
    cls = table.class_name
    # Record classes of "records" fields are only declared: their lists hold shared pointers.
    forwards = sorted({f"class {field.record_class};" for field in table.fields
                       if field.kind == "records"} |
                      ({"class Statement;"} if any(f.kind in LOADED_KINDS for f in table.fields)
                       else set()))
    if forwards:
        forwards.append("")
    out = ["// Generated from the record catalogue by tools/generate_catalogue.py: do not edit.",
           f"// Record class of {table.name}: typed properties and dirty flags over the record "
           "engine.",
           "",
           "#pragma once",
           "",
           f'#include "kestrin/core/{base_header}"',
           f'#include "{prefix}/catalogue_tables.h"',
           "",
           "#include <QDate>",
           "#include <QRectF>",
           "#include <QString>",
           "#include <QStringList>",
           "#include <memory>",
           "#include <vector>",
           "",
           "namespace kestrin {",
           "",
           *forwards,
           f"class {cls} final : public {base} {{",
           "public:",
           "    enum Column : int {"]
    for c in table.class_columns:
        out.append(f"        k{c.name} = {c.number},")
    out.append("    };")
    out.append("")
    out.append(f"    static const TableDef& tableDef() {{ return tables::{table.ident}; }}")
    initial = []
    for c in table.class_columns:
        if c.initial is None:
            continue
        kind, slot = slots[c.name]
        constant = f"kInitial{c.name}"
        if kind == "text":
            out.append(f"    static constexpr char {constant}[] = \"{c.initial}\";")
            initial.append(f"initialTextSlot({slot}, QString::fromLatin1({constant}));")
        elif kind == "integer":
            out.append(f"    static constexpr qint64 {constant} = {int(c.initial)};")
            initial.append(f"initialIntegerSlot({slot}, {constant});")
        elif kind == "real":
            out.append(f"    static constexpr float {constant} = {float(c.initial)!r}f;")
            initial.append(f"initialRealSlot({slot}, {constant});")
        else:
            raise CatalogueError(f"{table.name}.{c.name}: init= takes a text, integer or real "
                                 "column")
    if initial:
        out.append(f"    {cls}() : {base}(tables::{table.ident}) {{")
        out.extend(f"        {line}" for line in initial)
        out.append("    }")
    else:
        out.append(f"    {cls}() : {base}(tables::{table.ident}) {{}}")
    out.append("")
    for c in table.class_columns:
        kind, slot = slots[c.name]
        prop = property_name(c.name)
        setter = "set" + c.name
        if kind == "text":
            out.append(f"    const QString& {prop}() const {{ return textSlot({slot}); }}")
            out.append(f"    bool {setter}(const QString& value) "
                       f"{{ return setTextSlot({c.number}, {slot}, value); }}")
        elif kind == "integer":
            out.append(f"    qint64 {prop}() const {{ return integerSlot({slot}); }}")
            out.append(f"    bool {setter}(qint64 value) "
                       f"{{ return setIntegerSlot({c.number}, {slot}, value); }}")
        elif kind == "real":
            out.append(f"    float {prop}() const {{ return realSlot({slot}); }}")
            out.append(f"    bool {setter}(float value) "
                       f"{{ return setRealSlot({c.number}, {slot}, value); }}")
        else:
            continue
        out.append(f"    bool {prop}IsDirty() const {{ return isColumnDirty({c.number}); }}")
    if table.fields:
        out.append("")
        out.append("    // Working state of the record object; never stored, never dirty.")
        for field in table.fields:
            cpp_type, _ = field.cpp()
            upper = field.name[0].upper() + field.name[1:]
            if field.kind == "records":
                out.append(f"    const {cpp_type}& {field.name}() const {{ return m_{field.name}; }}")
                out.append(f"    {cpp_type}& {field.name}() {{ return m_{field.name}; }}")
                out.append(f"    void set{upper}(const {cpp_type}& value) "
                           f"{{ m_{field.name} = value; }}")
            elif field.kind in ("text", "texts", "rect", "joined", "opaque"):
                out.append(f"    const {cpp_type}& {field.name}() const {{ return m_{field.name}; }}")
                out.append(f"    void set{upper}(const {cpp_type}& value) "
                           f"{{ m_{field.name} = value; }}")
            else:
                out.append(f"    {cpp_type} {field.name}() const {{ return m_{field.name}; }}")
                out.append(f"    void set{upper}({cpp_type} value) {{ m_{field.name} = value; }}")
    if table.after_load:
        out.append("")
        out.append("    // Works out the working state from the columns; every load ends with it. Written with")
        out.append("    // the class's own operations.")
        out.append(f"    void {table.after_load}();")
        out.append("")
        out.append("protected:")
        out.append(f"    void didLoad() override {{ {table.after_load}(); }}")
    if any(f.kind in LOADED_KINDS for f in table.fields):
        if not table.after_load:
            out.append("")
            out.append("protected:")
        out.append("    void readLoadedFields(const Statement& statement, int firstColumn) override;")
    rowid_fields = [f for f in table.fields if f.kind == "rowid" and not f.load_only]
    if rowid_fields:
        out.append(f"    void didInsertRow(qint64 rowID) override {{ m_{rowid_fields[0].name} = rowID; }}")
    if table.fields:
        out.append("")
        out.append("private:")
        for field in table.fields:
            cpp_type, default = field.cpp()
            out.append(f"    {cpp_type} m_{field.name} = {default};")
    out.append("};")
    out.append("")
    out.append(f"using {cls}Ptr = std::shared_ptr<{cls}>;")
    out.append("")
    out.append("}  // namespace kestrin")
    return "\n".join(out) + "\n"


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as handle:
            if handle.read() == text:
                return
    except FileNotFoundError:
        pass
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as handle:
        handle.write(text)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out")
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--prefix", default="kestrin",
                        help="include folder of the generated files (a test catalogue uses its own)")
    parser.add_argument("files", nargs="+")
    args = parser.parse_args()
    try:
        tables = parse(sorted(args.files))
    except CatalogueError as error:
        print(f"catalogue error: {error}", file=sys.stderr)
        return 1
    if args.check:
        production = [t for t in tables if t.database == "production"]
        master = [t for t in tables if t.database == "master"]
        print(f"{len(production)} production tables "
              f"({sum(1 for t in production if t.class_name)} classes), "
              f"{len(master)} master tables ({sum(1 for t in master if t.class_name)} classes): ok")
        return 0
    if not args.out:
        parser.error("--out or --check")
    records = [t for t in tables if t.class_name and t.class_name not in HANDWRITTEN_CLASSES]
    prefix = args.prefix
    write_if_changed(os.path.join(args.out, "catalogue_tables.h"), generate_tables_header(tables))
    write_if_changed(os.path.join(args.out, "catalogue_data.cpp"),
                     generate_catalogue_data(tables, prefix))
    for table in records:
        write_if_changed(os.path.join(args.out, "records", snake(table.class_name) + ".h"),
                         generate_record_header(table, prefix))
    all_header = ["// Generated: every record class.", "", "#pragma once", ""]
    all_header += [f'#include "{prefix}/records/{snake(t.class_name)}.h"' for t in records]
    write_if_changed(os.path.join(args.out, "records", "all.h"), "\n".join(all_header) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
