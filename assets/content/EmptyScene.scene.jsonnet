// Passed through to free one scene before the next is loaded.
{ objects: [] }
