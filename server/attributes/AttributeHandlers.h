#pragma once

namespace LocalServer {

class Attributes;
class Backend;
class Users;

/// Serves the "attr." requests and "auth.getAttr". Anyone's attributes can be read, but only one's own written.
void AddAttributeHandlers(Backend& backend, Attributes& attributes, Users& users);

} // namespace LocalServer
