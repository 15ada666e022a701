#pragma once

namespace LocalServer {

class Attributes;
class Backend;
class Users;

/// Serves the "attr." requests and "auth.getAttr". Anyone's attributes can be read, but only one's own written. Without
/// `listsUnwritten`, "attr.getAll" leaves out what the user has never written.
void AddAttributeHandlers(Backend& backend, Attributes& attributes, Users& users, bool listsUnwritten);

} // namespace LocalServer
